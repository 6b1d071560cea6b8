// Any bytes: the game's save reader gives a record or an error with a reason; the
// generic decoder gives a graph or a DecodeError; a graph it gives writes out
// and reads back to the same stream; and the map layer binds it or refuses it with a
// reason, and what it binds saves and loads to the same bytes.
#include "FuzzTargets.h"
#include "map/MapData.h"
#include "map/MapSaveFormat.h"
#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/Encoder.h"

#include <stdexcept>
#include <string>

void velmoor_fuzz::NrbfDecoder(std::string_view bytes) {
    using namespace platform::nrbf;
    // The game's own reading, which also fills in member types left out of the stream.
    try {
        MapSaveFormat::Decode(bytes);
    } catch (const std::runtime_error&) {
    }
    Graph graph;
    try {
        graph = Decode(bytes);
    } catch (const DecodeError&) {
        return;
    }
    const std::string once = Encode(graph);
    Require(Encode(Decode(once)) == once);

    std::shared_ptr<MapData> map;
    try {
        map = MapSaveFormat::FromGraph(graph);
    } catch (const std::runtime_error&) {
        return;
    }
    const std::string saved = MapSaveFormat::Encode(*map);
    Require(MapSaveFormat::Encode(*MapSaveFormat::Decode(saved)) == saved);
}
