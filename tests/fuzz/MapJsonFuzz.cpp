// Any text as "velmoor map-write" input: a record or a std::runtime_error naming the
// place. A record it reads prints as JSON that reads back to the same record, and
// saves (when the save format takes it) to a file that loads back to it too.
#include "FuzzTargets.h"
#include "map/MapData.h"
#include "map/MapDataJson.h"
#include "map/MapSaveFormat.h"

#include <memory>
#include <stdexcept>
#include <string>

void velmoor_fuzz::MapJson(std::string_view input) {
    std::shared_ptr<MapData> data;
    try {
        data = MapDataJson::FromText(input, "fuzz");
    } catch (const std::runtime_error&) {
        return;
    }
    const std::string text = MapDataJson::ToText(*data);
    Require(MapDataJson::ToText(*MapDataJson::FromText(text, "fuzz")) == text);
    std::string saved;
    try {
        saved = MapSaveFormat::Encode(*data);
    } catch (const std::runtime_error&) {
        return;
    }
    Require(MapDataJson::ToText(*MapSaveFormat::Decode(saved)) == text);
}
