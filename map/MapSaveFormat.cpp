/*
 * Converts the map save between MapData and the object graph of .NET's binary serialization
 * format. On writing, GraphBuilder turns the data into nodes and the platform encoder makes the
 * bytes; on reading, the platform decoder makes the graph, asking ResolveMembers for member types
 * the stream leaves out, and Binder checks it and builds the MapData. Both directions use the type
 * names below, so a changed name affects saves already written. Null and empty values stay
 * distinct, and each dictionary's Version is carried through. A graph of the wrong shape ends in a
 * std::runtime_error that says which part was wrong.
 */
#include "map/MapSaveFormat.h"

#include "map/MapData.h"
#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/Encoder.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

using platform::nrbf::ArrayInfo;
using platform::nrbf::ArrayShape;
using platform::nrbf::ClassId;
using platform::nrbf::ClassInfo;
using platform::nrbf::Graph;
using platform::nrbf::MemberType;
using platform::nrbf::NodeId;
using platform::nrbf::PrimitiveType;
using platform::nrbf::Value;

namespace {

// The names .NET writes for these types (Type.FullName, generic arguments with their
// assemblies).
const std::string kGameAssembly = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kSystemAssembly =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Strings at namespace scope are constructed from top to bottom, so each of these must stay below
// the ones it is built from; moved above them, it would read a string that does not exist yet.
const std::string kStringArg = "System.String, " + kSystemAssembly;
const std::string kSingleArg = "System.Single, " + kSystemAssembly;
const std::string kSceneArg = "MapSceneData, " + kGameAssembly;
const std::string kPointArg = "Vector2IData, " + kGameAssembly;
const std::string kDictionary = "System.Collections.Generic.Dictionary`2";
const std::string kPair = "System.Collections.Generic.KeyValuePair`2";

// Puts each argument in its own brackets inside an outer pair, giving "Name`2[[A, Assembly],[B,
// Assembly]]". GenericArguments takes the same form apart again.
std::string Generic2(const std::string& definition, const std::string& a, const std::string& b) {
    return definition + "[[" + a + "],[" + b + "]]";
}

const std::string kSceneDictionary = Generic2(kDictionary, kStringArg, kSceneArg);
const std::string kScenePair = Generic2(kPair, kStringArg, kSceneArg);
const std::string kStringComparer =
    "System.Collections.Generic.GenericEqualityComparer`1[[" + kStringArg + "]]";
const std::string kFogDictionary = Generic2(kDictionary, kPointArg, kSingleArg);
const std::string kFogPair = Generic2(kPair, kPointArg, kSingleArg);
// Vector2IData does not implement IEquatable, so .NET compares keys through Object.Equals.
const std::string kPointComparer = "System.Collections.Generic.ObjectEqualityComparer`1[[" + kPointArg + "]]";

// The game's own classes pass their assembly as the library; the .NET collection types pass an
// empty one. Members keep the order given, and the writer later fills them by that index.
ClassInfo Layout(std::string name, std::string library,
                 std::vector<std::pair<std::string, MemberType>> members) {
    ClassInfo info{std::move(name), std::move(library), {}};
    for (auto& [member, type] : members) info.members.push_back({std::move(member), std::move(type)});
    return info;
}

// A Dictionary's ISerializable members; the pair array only once buckets exist.
ClassInfo DictionaryLayout(const std::string& name, const std::string& comparer, const std::string& pair,
                           bool withPairs) {
    ClassInfo info = Layout(name, "",
                            {{"Version", MemberType::Primitive(PrimitiveType::Int32)},
                             {"Comparer", MemberType::SystemClass(comparer)},
                             {"HashSize", MemberType::Primitive(PrimitiveType::Int32)}});
    if (withPairs) info.members.push_back({"KeyValuePairs", MemberType::SystemClass(pair + "[]")});
    return info;
}

// ---- writing ----

class GraphBuilder {
public:
    // Registers the layouts before any object is made, since each object is added by class id. The
    // member order here is a contract with the code below: Build writes last_save to index 2
    // because it is third in this list. Reordering or inserting a member means changing those
    // indices too.
    GraphBuilder() {
        mapData_ = graph_.AddClass(Layout("MapData", kGameAssembly,
                                          {{"filename", MemberType::String()},
                                           {"version", MemberType::String()},
                                           {"last_save", MemberType::Primitive(PrimitiveType::DateTime)},
                                           {"scenes_data", MemberType::SystemClass(kSceneDictionary)}}));
        sceneData_ = graph_.AddClass(
            Layout("MapSceneData", kGameAssembly, {{"fog_reveal", MemberType::SystemClass(kFogDictionary)}}));
        point_ = graph_.AddClass(Layout("Vector2IData", kGameAssembly,
                                        {{"x", MemberType::Primitive(PrimitiveType::Int32)},
                                         {"y", MemberType::Primitive(PrimitiveType::Int32)}}));
        // The member list belongs to the class and not to the object, so a dictionary without a
        // pair array needs a layout of its own under the same name. Index 0 lacks KeyValuePairs
        // and index 1 has it.
        sceneDictionary_[0] =
            graph_.AddClass(DictionaryLayout(kSceneDictionary, kStringComparer, kScenePair, false));
        sceneDictionary_[1] =
            graph_.AddClass(DictionaryLayout(kSceneDictionary, kStringComparer, kScenePair, true));
        fogDictionary_[0] =
            graph_.AddClass(DictionaryLayout(kFogDictionary, kPointComparer, kFogPair, false));
        fogDictionary_[1] = graph_.AddClass(DictionaryLayout(kFogDictionary, kPointComparer, kFogPair, true));
        scenePair_ = graph_.AddClass(Layout(
            kScenePair, "",
            {{"key", MemberType::String()}, {"value", MemberType::Class("MapSceneData", kGameAssembly)}}));
        fogPair_ = graph_.AddClass(Layout(kFogPair, "",
                                          {{"key", MemberType::Class("Vector2IData", kGameAssembly)},
                                           {"value", MemberType::Primitive(PrimitiveType::Single)}}));
        stringComparer_ = graph_.AddClass(Layout(kStringComparer, "", {}));
        pointComparer_ = graph_.AddClass(Layout(kPointComparer, "", {}));
    }

    // Serves one call per builder: the graph is moved out at the end, while strings_ and scenes_
    // still hold ids of its nodes. ToGraph therefore makes a fresh builder each time.
    Graph Build(const MapData& data) {
        size_t points = 0;
        if (data.scenes_data)
            for (const auto& scene : *data.scenes_data)
                if (scene.value && scene.value->fog_reveal) points += scene.value->fog_reveal->size();
        // A fog point makes two objects, the point and its pair, with two values each, plus one
        // slot in the pair array: 2 objects and 5 values. With 100 points this reserves 264 and
        // 564; the 64 leaves room for the other records. A scene stored under two names is counted
        // twice, which just reserves more than needed.
        graph_.Reserve(2 * points + 64, 5 * points + 64);

        const NodeId root = graph_.AddObject(mapData_);
        const Value filename = StringValue(data.filename);
        const Value version = StringValue(data.version);
        const Value scenes = data.scenes_data ? Value::Of(SceneDictionary(*data.scenes_data)) : Value::Null();
        // Taken after all the children have been added, so the view stays valid even if adding
        // nodes moves the stored values.
        const auto members = graph_.values(root);
        members[0] = filename;
        members[1] = version;
        members[2] = Value::DateTime(data.last_save.raw());
        members[3] = scenes;
        graph_.root = root;
        return std::move(graph_);
    }

private:
    // An absent string becomes a null reference, while an empty one becomes a real string record.
    // Equal texts share one node: a scene name that equals the file name refers to the record made
    // for the file name.
    Value StringValue(const std::optional<std::string>& text) {
        if (!text) return Value::Null();
        const auto [it, added] = strings_.emplace(*text, 0);
        if (added) it->second = graph_.AddString(*text);
        return Value::Of(it->second);
    }

    // Makes the node on first use and hands out the same one afterwards, so the fog dictionaries
    // of three scenes all refer to a single comparer record.
    NodeId Shared(NodeId& slot, ClassId cls) {
        if (slot == kNone) slot = graph_.AddObject(cls);
        return slot;
    }

    // The Version, Comparer and HashSize members, and the pair array when the table
    // has buckets; `pair(entry)` makes one KeyValuePair struct.
    template <class Map, class MakePair>
    NodeId Dictionary(const Map& map, const ClassId (&layouts)[2], NodeId comparer,
                      const std::string& pairName, MakePair pair) {
        // The test is on the bucket count and not on the number of entries. A dictionary that has
        // buckets but no entries still writes its pair array, with length 0.
        const bool withPairs = map.hashSize() > 0;
        NodeId pairs = kNone;
        if (withPairs) {
            ArrayInfo info{ArrayShape::Single,
                           {static_cast<int32_t>(map.size())},
                           {},
                           MemberType::SystemClass(pairName)};
            pairs = graph_.AddArray(std::move(info), static_cast<uint32_t>(map.size()));
            uint32_t i = 0;
            for (const auto& entry : map) {
                // The pair is finished before the array's values are looked up, because making it
                // adds nodes and could move them.
                const Value item = Value::Of(pair(entry));
                graph_.values(pairs)[i++] = item;
            }
        }
        // The layout has to match withPairs: index 3 exists in the second layout alone, so writing
        // the pair array with the first would go past the object's members.
        const NodeId node = graph_.AddObject(layouts[withPairs ? 1 : 0]);
        const auto members = graph_.values(node);
        members[0] = Value::Int32(map.version());
        members[1] = Value::Of(comparer);
        members[2] = Value::Int32(map.hashSize());
        if (withPairs) members[3] = Value::Of(pairs);
        return node;
    }

    NodeId SceneDictionary(const MapData::SceneMap& scenes) {
        const NodeId comparer = Shared(stringComparerNode_, stringComparer_);
        // The key and the whole scene, fog included, are added before the pair that refers to
        // them. A null scene keeps its entry, with a null value, so its name survives the round
        // trip.
        return Dictionary(scenes, sceneDictionary_, comparer, kScenePair, [&](const auto& entry) {
            const Value key = StringValue(entry.key);
            const Value value = entry.value ? Value::Of(Scene(*entry.value)) : Value::Null();
            const NodeId pair = graph_.AddObject(scenePair_, true);
            graph_.values(pair)[0] = key;
            graph_.values(pair)[1] = value;
            return pair;
        });
    }

    // Keyed by address, so two names that share one MapSceneData refer to one record, and
    // Binder::Scene gives them one shared object back. The 0 is a placeholder; nothing reads it
    // before the real id is stored, since a scene's fog holds no scenes.
    NodeId Scene(const MapSceneData& scene) {
        const auto [it, added] = scenes_.emplace(&scene, 0);
        if (!added) return it->second;
        const Value fog = scene.fog_reveal ? Value::Of(FogDictionary(*scene.fog_reveal)) : Value::Null();
        const NodeId node = graph_.AddObject(sceneData_);
        graph_.values(node)[0] = fog;
        scenes_[&scene] = node;
        return node;
    }

    NodeId FogDictionary(const MapSceneData::FogMap& fog) {
        const NodeId comparer = Shared(pointComparerNode_, pointComparer_);
        return Dictionary(fog, fogDictionary_, comparer, kFogPair, [&](const auto& entry) {
            // A point (3, -2) with radius 5 becomes a point object holding 3 and -2, and a pair
            // holding a reference to it and the Single 5. Points are not shared as strings are,
            // because a key occurs once in its dictionary.
            const NodeId key = graph_.AddObject(point_, true);
            graph_.values(key)[0] = Value::Int32(entry.key.x);
            graph_.values(key)[1] = Value::Int32(entry.key.y);
            const NodeId pair = graph_.AddObject(fogPair_, true);
            graph_.values(pair)[0] = Value::Of(key);
            graph_.values(pair)[1] = Value::Single(entry.value);
            return pair;
        });
    }

    static constexpr NodeId kNone = ~NodeId{0};
    Graph graph_;
    ClassId mapData_, sceneData_, point_, scenePair_, fogPair_, stringComparer_, pointComparer_;
    ClassId sceneDictionary_[2], fogDictionary_[2];  // without and with the pair array
    NodeId stringComparerNode_ = kNone, pointComparerNode_ = kNone;
    std::unordered_map<std::string, NodeId> strings_;
    std::unordered_map<const MapSceneData*, NodeId> scenes_;
};

// ---- reading ----

bool NameIs(const std::string& name, std::string_view cls) {
    // A class in a namespace carries its dotted full name.
    return name == cls ||
           (name.size() > cls.size() && name.ends_with(cls) && name[name.size() - cls.size() - 1] == '.');
}

// The generic arguments of a type name, "A, Assembly" each: "X`2[[A, ...],[B, ...]]".
std::vector<std::string_view> GenericArguments(std::string_view name) {
    std::vector<std::string_view> args;
    const size_t open = name.find('[');
    if (open == std::string_view::npos) return args;
    int depth = 0;
    size_t start = 0;
    // Depth 1 is the outer bracket and depth 2 opens an argument, so for "X`2[[A, L],[B, M]]" the
    // results are "A, L" and "B, M". Deeper brackets stay part of their argument, which keeps a
    // nested generic type whole. The results are views into the name, so the caller's string has
    // to outlive them. A name without brackets gives an empty list.
    for (size_t i = open; i < name.size(); ++i) {
        if (name[i] == '[') {
            if (++depth == 2) start = i + 1;
        } else if (name[i] == ']') {
            if (depth == 2) args.push_back(name.substr(start, i - start));
            if (--depth == 0) break;
        }
    }
    return args;
}

// How a generic argument is stored in a member of that type.
MemberType ArgumentType(std::string_view arg) {
    // The comma ends the type name, so "System.String[]" does not pass for a string, and the
    // assembly and its version play no part. Game classes such as MapSceneData come out as plain
    // objects.
    if (arg.starts_with("System.String,")) return MemberType::String();
    if (arg.starts_with("System.Single,")) return MemberType::Primitive(PrimitiveType::Single);
    if (arg.starts_with("System.Int32,")) return MemberType::Primitive(PrimitiveType::Int32);
    return MemberType::Object();
}

// Member types of our classes, for streams written without them.
std::optional<std::vector<MemberType>> ResolveMembers(std::string_view cls,
                                                      std::span<const std::string> names) {
    // Gives one type per name, in the order asked.
    const std::string name(cls);
    std::vector<MemberType> types;
    for (const std::string& member : names) {
        std::optional<MemberType> type;
        if (NameIs(name, "MapData")) {
            if (member == "filename" || member == "version")
                type = MemberType::String();
            else if (member == "last_save")
                type = MemberType::Primitive(PrimitiveType::DateTime);
            else if (member == "scenes_data")
                type = MemberType::SystemClass(kSceneDictionary);
        } else if (NameIs(name, "MapSceneData")) {
            if (member == "fog_reveal") type = MemberType::SystemClass(kFogDictionary);
        } else if (NameIs(name, "Vector2IData")) {
            if (member == "x" || member == "y") type = MemberType::Primitive(PrimitiveType::Int32);
        } else if (name.starts_with(kDictionary + "[")) {
            if (member == "Version" || member == "HashSize")
                type = MemberType::Primitive(PrimitiveType::Int32);
            else if (member == "Comparer" || member == "KeyValuePairs")
                type = MemberType::Object();
        } else if (name.starts_with(kPair + "[")) {
            // For a scene pair the key is a string and the value an object; for a fog pair the key
            // is an object and the value a Single. Both are read from the pair's own type name, so
            // one branch serves both dictionaries.
            const auto args = GenericArguments(name);
            if (args.size() == 2 && member == "key")
                type = ArgumentType(args[0]);
            else if (args.size() == 2 && member == "value")
                type = ArgumentType(args[1]);
        }
        // One unknown member rejects the whole class, because a wrong type would make the decoder
        // read the wrong number of bytes and misplace everything after it.
        if (!type) return std::nullopt;
        types.push_back(std::move(*type));
    }
    return types;
}

// Walks a decoded graph and builds the MapData, checking each node's kind before reading it. It
// keeps a reference to the graph, which must outlive it. The per-class caches are sized once from
// classCount, so the graph must not gain classes while bound.
class Binder {
public:
    explicit Binder(const Graph& graph)
        : graph_(graph),
          pairLayouts_(graph.classCount(), {kUnknown, kUnknown}),
          pointLayouts_(graph.classCount(), {kUnknown, kUnknown}),
          isPairClass_(graph.classCount(), -1) {}

    // A failed check throws, and the half-built MapData is released with it, so the caller gets a
    // complete record or none.
    std::shared_ptr<MapData> Bind() {
        const NodeId root = graph_.root;
        RequireClass(root, "MapData", "the root record");
        auto data = std::make_shared<MapData>();
        data->filename = OptionalString(Member(root, "filename", "MapData"), "MapData.filename");
        data->version = OptionalString(Member(root, "version", "MapData"), "MapData.version");
        const Value& when = Member(root, "last_save", "MapData");
        if (!when.isPrimitive(PrimitiveType::DateTime)) Fail("MapData.last_save is not a DateTime");
        const auto lastSave = platform::nrbf::DateTime::FromRaw(when.bits());
        if (!lastSave) Fail("MapData.last_save lies past the year 9999");
        data->last_save = *lastSave;
        data->scenes_data = SceneDictionary(Member(root, "scenes_data", "MapData"));
        return data;
    }

private:
    [[noreturn]] static void Fail(const std::string& what) { throw std::runtime_error(what); }

    // Tests that the node is an object before asking for its class. NameIs accepts "Game.MapData"
    // for "MapData" but not "OldMapData".
    void RequireClass(NodeId node, std::string_view cls, const std::string& what) const {
        if (!graph_.isObject(node) || !NameIs(graph_.classInfoOf(node).name, cls))
            Fail(what + " is not a " + std::string(cls));
    }

    const Value& Member(NodeId node, std::string_view name, std::string_view owner) const {
        const Value* v = graph_.Member(node, name);
        if (!v) Fail(std::string(owner) + " has no '" + std::string(name) + "' member");
        return *v;
    }

    // The inverse of GraphBuilder::StringValue: null gives an empty optional, and an empty string
    // stays a string.
    std::optional<std::string> OptionalString(const Value& v, const std::string& what) const {
        if (v.isNull()) return std::nullopt;
        if (!v.isNode() || !graph_.isString(v.node())) Fail(what + " is not a string");
        return graph_.text(v.node());
    }

    int32_t Int32Member(NodeId node, std::string_view name, const std::string& what) const {
        const Value& v = Member(node, name, what);
        if (!v.isPrimitive(PrimitiveType::Int32)) Fail(what + "." + std::string(name) + " is not an Int32");
        return v.asInt32();
    }

    // The two member indices of a pair or point class, looked up once per layout.
    std::pair<int, int> Indices(std::vector<std::pair<int, int>>& cache, NodeId node, const char* first,
                                const char* second, const std::string& what) const {
        // Runs for every fog point, so the usual case is one array lookup. The first sight of a
        // layout, and the failure, go to LookUpIndices.
        const auto cached = cache[graph_.classOf(node)];
        if (cached.first >= 0 && cached.second >= 0) return cached;
        return LookUpIndices(cache, node, first, second, what);
    }
    [[gnu::noinline]] std::pair<int, int> LookUpIndices(std::vector<std::pair<int, int>>& cache, NodeId node,
                                                        const char* first, const char* second,
                                                        const std::string& what) const {
        auto& cached = cache[graph_.classOf(node)];
        // kUnknown means not looked up yet; another negative index means the member is absent,
        // which fails below. The indices follow the stored order: a layout with "value" before
        // "key" gives (1, 0), and the pairs still read correctly.
        if (cached.first == kUnknown) {
            const ClassInfo& info = graph_.classInfoOf(node);
            cached = {info.IndexOf(first), info.IndexOf(second)};
        }
        if (cached.first < 0 || cached.second < 0)
            Fail(what + " lacks its '" + first + "' or '" + second + "' member");
        return cached;
    }

    bool IsPair(NodeId node) {
        if (!graph_.isObject(node)) return false;
        // Compares the name once per class and remembers the answer as 1 or 0, so a large fog
        // array does not compare a string for each item. Just the generic type is tested; the add
        // callbacks check the key and value.
        int8_t& known = isPairClass_[graph_.classOf(node)];
        if (known < 0) [[unlikely]]
            known = graph_.classInfoOf(node).name.starts_with(kPair) ? 1 : 0;
        return known == 1;
    }

    // Runs `add(pair node)` for every KeyValuePair of a dictionary record and gives
    // back the dictionary's Version and HashSize.
    template <class Map, class AddPair>
    std::optional<Map> Dictionary(const Value& v, const std::string& what, AddPair add) {
        // A null dictionary gives nullopt, which callers keep apart from an empty map.
        if (v.isNull()) return std::nullopt;
        if (!v.isNode() || !graph_.isObject(v.node()) ||
            !graph_.classInfoOf(v.node()).name.starts_with(kDictionary))
            Fail(what + " is not a Dictionary");
        const NodeId node = v.node();
        const int32_t version = Int32Member(node, "Version", what);
        const int32_t hashSize = Int32Member(node, "HashSize", what);
        if (hashSize < 0) Fail(what + " has a negative HashSize");
        // .NET drops the pairs of a HashSize 0 dictionary; keeping them loses no fog.
        Map map(hashSize);
        // Asks the graph directly because this member is optional: the layout without buckets
        // lacks it, and the Member helper would throw.
        const Value* pairs = graph_.Member(node, "KeyValuePairs");
        if (pairs && !pairs->isNull()) {
            if (!pairs->isNode() || !graph_.isArray(pairs->node()))
                Fail(what + ".KeyValuePairs is not an array");
            map.Reserve(graph_.values(pairs->node()).size());
            for (const Value& item : graph_.values(pairs->node())) {
                if (!item.isNode() || !IsPair(item.node()))
                    Fail(what + " holds an item that is not a KeyValuePair");
                add(map, item.node());
            }
        }
        // Comes after the adds, so the stored number is what remains whatever adding does to the
        // version.
        map.RestoreVersion(version);
        return map;
    }

    std::optional<MapData::SceneMap> SceneDictionary(const Value& v) {
        return Dictionary<MapData::SceneMap>(
            v, "MapData.scenes_data", [&](MapData::SceneMap& map, NodeId pair) {
                const auto [k, s] = Indices(pairLayouts_, pair, "key", "value", "a scene pair");
                const auto members = graph_.values(pair);
                const std::optional<std::string> name = OptionalString(members[k], "a scene name");
                // A scene has to have a name, since it is the key of the map; the scene itself may
                // be null and is then kept as an empty pointer.
                if (!name) Fail("MapData.scenes_data holds a scene without a name");
                std::shared_ptr<MapSceneData> scene;
                if (!members[s].isNull()) {
                    if (!members[s].isNode()) Fail("scene '" + *name + "' is not a MapSceneData");
                    scene = Scene(members[s].node(), *name);
                }
                if (!map.Add(*name, std::move(scene))) Fail("scene '" + *name + "' appears twice");
            });
    }

    std::shared_ptr<MapSceneData> Scene(NodeId node, const std::string& name) {
        // Names that refer to the same node get the same MapSceneData, so the sharing written by
        // GraphBuilder::Scene is restored. The scene is remembered after its fog has been read in
        // full.
        if (const auto it = scenes_.find(node); it != scenes_.end()) return it->second;
        RequireClass(node, "MapSceneData", "scene '" + name + "'");
        auto scene = std::make_shared<MapSceneData>();
        scene->fog_reveal = FogDictionary(Member(node, "fog_reveal", "MapSceneData"), name);
        scenes_.emplace(node, scene);
        return scene;
    }

    std::optional<MapSceneData::FogMap> FogDictionary(const Value& v, const std::string& scene) {
        // These texts are built once per scene and passed by reference, so the loop over the
        // points does not build strings unless something fails.
        const std::string what = "the fog of scene '" + scene + "'";
        const std::string pairWhat = what + ": a pair";
        const std::string pointWhat = what + ": a point";
        return Dictionary<MapSceneData::FogMap>(v, what, [&](MapSceneData::FogMap& map, NodeId pair) {
            const auto [k, r] = Indices(pairLayouts_, pair, "key", "value", pairWhat);
            const auto members = graph_.values(pair);
            if (!members[k].isNode() || !graph_.isObject(members[k].node()))
                Fail(what + " holds a point that is not a Vector2IData");
            const NodeId key = members[k].node();
            // The key is a separate object, so its members need a second lookup with their own
            // cache. For the point (3, -2) the usual layout gives indices 0 and 1, and xy holds 3
            // and -2.
            const auto [ix, iy] = Indices(pointLayouts_, key, "x", "y", pointWhat);
            const auto xy = graph_.values(key);
            if (!xy[ix].isPrimitive(PrimitiveType::Int32) || !xy[iy].isPrimitive(PrimitiveType::Int32))
                Fail(what + " holds a point whose x or y is not an Int32");
            if (!members[r].isPrimitive(PrimitiveType::Single))
                Fail(what + " holds a radius that is not a Single");
            const Vector2IData point{xy[ix].asInt32(), xy[iy].asInt32()};
            // A repeated point means two radii for one place, so the load fails instead of picking
            // one.
            if (!map.Add(point, members[r].asSingle())) FailPointTwice(what, point);
        });
    }

    // Out of line and by value, so that the point goes to Add in a register rather
    // than through memory.
    [[noreturn, gnu::cold]] static void FailPointTwice(const std::string& what, Vector2IData point) {
        Fail(what + " holds the point " + point.ToString() + " twice");
    }

    static constexpr int kUnknown = -2;
    const Graph& graph_;
    std::vector<std::pair<int, int>> pairLayouts_, pointLayouts_;  // per class layout
    std::vector<int8_t> isPairClass_;                              // per class layout; -1 not looked at yet
    std::unordered_map<NodeId, std::shared_ptr<MapSceneData>> scenes_;
};

}  // namespace

Graph MapSaveFormat::ToGraph(const MapData& data) {
    return GraphBuilder().Build(data);
}

std::string MapSaveFormat::Encode(const MapData& data) {
    return platform::nrbf::Encode(ToGraph(data));
}

std::shared_ptr<MapData> MapSaveFormat::FromGraph(const Graph& graph) {
    return Binder(graph).Bind();
}

std::shared_ptr<MapData> MapSaveFormat::Decode(std::string_view bytes) {
    // The decoded graph is a temporary that lives until FromGraph returns. That is enough, as the
    // MapData owns copies of its strings and points and keeps nothing that refers to the graph.
    return FromGraph(platform::nrbf::Decode(bytes, ResolveMembers));
}
