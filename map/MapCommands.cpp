// "velmoor map-dump FILE" and "velmoor map-write JSON FILE": a map save shown as JSON
// and a save written from JSON, for players and modders.
#include "map/MapData.h"
#include "map/MapDataJson.h"
#include "map/MapSaveFormat.h"
#include "platform/app/Subcommand.h"
#include "platform/core/DurableFile.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Returns 2 for a wrong argument count, 1 when the file cannot be read or decoded, and 0 once the
// JSON is out. Messages go to stderr, so redirected output holds JSON alone.
int MapDump(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fputs("usage: velmoor map-dump FILE\n", stderr);
        return 2;
    }
    const std::string& file = args[0];
    std::string bytes;
    if (const platform::FileRead read = platform::ReadWholeFile(file, bytes); !read) {
        std::fprintf(stderr, "velmoor map-dump: %s\n", read.error.c_str());
        return 1;
    }
    std::shared_ptr<MapData> data;
    // Decode reports bad bytes by throwing, unlike the read above, which returns its error.
    try {
        data = MapSaveFormat::Decode(bytes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmoor map-dump: %s is not a map save: %s\n", file.c_str(), e.what());
        return 1;
    }
    std::fputs(MapDataJson::ToText(*data).c_str(), stdout);
    return 0;
}

int MapWrite(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fputs("usage: velmoor map-write JSON FILE\n", stderr);
        return 2;
    }
    const std::string& json = args[0];
    const std::string& file = args[1];
    std::string text;
    if (const platform::FileRead read = platform::ReadWholeFile(json, text); !read) {
        std::fprintf(stderr, "velmoor map-write: %s\n", read.error.c_str());
        return 1;
    }
    std::shared_ptr<MapData> data;
    std::string bytes;
    // Both conversions finish before the output file is touched, so faulty JSON leaves an existing
    // save as it was.
    try {
        // The name passed along comes from the output path, not the JSON path: saves/slot1.map
        // gives slot1.
        data = MapDataJson::FromText(text, std::filesystem::path(file).stem().string());
        bytes = MapSaveFormat::Encode(*data);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmoor map-write: %s: %s\n", json.c_str(), e.what());
        return 1;
    }
    // An empty string means the write succeeded.
    if (const std::string error = platform::WriteFileDurably(file, bytes); !error.empty()) {
        std::fprintf(stderr, "velmoor map-write: %s\n", error.c_str());
        return 1;
    }
    // The scene list, a scene's value and its fog_reveal may each be null and then add no points.
    // Scenes with 4, 6 and no reveal data are reported as 3 scenes and 10 points.
    size_t points = 0;
    const size_t scenes = data->scenes_data ? data->scenes_data->size() : 0;
    if (data->scenes_data)
        for (const auto& scene : *data->scenes_data)
            if (scene.value && scene.value->fog_reveal) points += scene.value->fog_reveal->size();
    std::printf("wrote %s: %zu scene(s), %zu revealed point(s), %zu bytes\n", file.c_str(), scenes, points,
                bytes.size());
    return 0;
}

// The initializer runs at program start, which is what registers the commands. Because of the &&,
// map-write is registered only if map-dump's registration returns true.
[[maybe_unused]] const bool registered =
    platform::Subcommand::Register({"map-dump", "map-dump FILE", "print a map save as JSON", MapDump}) &&
    platform::Subcommand::Register({"map-write", "map-write JSON FILE",
                                    "write a map save from JSON (the form map-dump prints)", MapWrite});

}  // namespace
