// Any bytes: the game's save reader gives a record or an error with a reason; the
// generic decoder gives a graph or a DecodeError; a graph it gives writes out
// and reads back to the same stream; and the map layer binds it or refuses it with a
// reason, and what it binds saves and loads to the same bytes.
#include "map/MapData.h"
#include "map/MapSaveFormat.h"
#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/Encoder.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::nrbf;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The game's own reading, which also fills in member types left out of the stream.
    try {
        MapSaveFormat::Decode(bytes);
    } catch (const std::runtime_error&) {
    }
    Graph graph;
    try {
        graph = Decode(bytes);
    } catch (const DecodeError&) {
        return 0;
    }
    const std::string once = Encode(graph);
    if (Encode(Decode(once)) != once) __builtin_trap();

    std::shared_ptr<MapData> map;
    try {
        map = MapSaveFormat::FromGraph(graph);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::string saved = MapSaveFormat::Encode(*map);
    if (MapSaveFormat::Encode(*MapSaveFormat::Decode(saved)) != saved) __builtin_trap();
    return 0;
}
