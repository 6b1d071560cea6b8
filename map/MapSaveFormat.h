#pragma once
// The encoding of the map save files: the MapData tree as the .NET BinaryFormatter
// (MS-NRBF) stream that the game's C# classes
//   [Serializable] class MapData       { string filename; string version; DateTime last_save;
//                                        Dictionary<string, MapSceneData> scenes_data; }
//   [Serializable] class MapSceneData  { Dictionary<Vector2IData, float> fog_reveal; }
//   [Serializable] struct Vector2IData { int x; int y; }
// serialise to from an assembly named Assembly-CSharp.
//
// Writing gives the bytes BinaryFormatter gives for the same tree built in the same
// order. Our records hold no string identities, so equal strings share one string
// record (in the .NET tree only the same string object does); one MapSceneData
// under two names is written once, as .NET writes a shared object.
//
// Reading binds members by name and accepts what other writers put there: members in
// any order, dictionaries with or without their pair array, any comparer, struct or
// class keys, other assembly versions, records with or without member types.

#include "platform/nrbf/Graph.h"

#include <memory>
#include <string>
#include <string_view>

class MapData;

class MapSaveFormat {
public:
    static std::string Encode(const MapData& data);
    // Throws std::runtime_error (a platform::nrbf::DecodeError for a broken stream)
    // whose text says what is wrong.
    static std::shared_ptr<MapData> Decode(std::string_view bytes);

    // The two halves on their own: the record tree and the generic graph.
    static platform::nrbf::Graph ToGraph(const MapData& data);
    static std::shared_ptr<MapData> FromGraph(const platform::nrbf::Graph& graph);
};
