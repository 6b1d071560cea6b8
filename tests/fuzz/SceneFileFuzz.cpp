// Any text as a scene file, or as a template file (one object, built as a scene's
// only object), through the scene builder of a headless engine with the real
// content: a scene or a DataError. Its templates and levels are the real ones.
#include "FuzzTargets.h"
#include "platform/core/DataError.h"
#include "platform/core/JsonReader.h"
#include "platform/core/SceneFile.h"

#include <utility>

void velmoor_fuzz::SceneFile(std::string_view input) {
    using namespace platform;
    UseEngine();
    Json doc;
    try {
        doc = JsonReader::Parse(input, "fuzz.json");
    } catch (const DataError&) {
        return;
    }
    if (doc.is_object() && !doc.contains("objects") && !doc.contains("settings"))
        doc = Json{{"objects", Json::array({std::move(doc)})}};
    try {
        SceneFile::Build("Fuzz", std::move(doc), "fuzz.json");
    } catch (const DataError&) {
    }
}
