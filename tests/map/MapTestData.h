#pragma once
// The recorded map saves of tests/data/nrbf, and the same trees built in code in the
// order the program that wrote them built them.

#include "map/MapData.h"
#include "platform/nrbf/DateTime.h"
#include "tests/platform/nrbf/NrbfTestStreams.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace map_test {

using nrbf_test::Vector;

using platform::nrbf::DateTime;
using platform::nrbf::DateTimeKind;

inline DateTime At(const char* text, DateTimeKind kind = DateTimeKind::Unspecified) {
    return *DateTime::Parse(text, kind);
}

inline std::shared_ptr<MapSceneData> Fog(std::initializer_list<std::pair<Vector2IData, float>> points) {
    auto scene = std::make_shared<MapSceneData>();
    for (const auto& [p, r] : points) scene->fog_reveal->Add(p, r);
    return scene;
}

inline std::shared_ptr<MapData> Record(const char* filename, DateTime when) {
    auto data = std::make_shared<MapData>(filename);
    data->last_save = when;
    return data;
}

// filename "map_save_01", two scenes: Town with three cells, Forest with one.
inline std::shared_ptr<MapData> Typical(DateTimeKind kind = DateTimeKind::Unspecified) {
    auto data = Record("map_save_01", At("2024-05-17T13:45:30.123", kind));
    data->scenes_data->Add("Town", Fog({{{0, 0}, 1.0f}, {{1, 0}, 0.5f}, {{-3, 7}, 0.25f}}));
    data->scenes_data->Add("Forest", Fog({{{10, -2}, 1.0f}}));
    return data;
}

}  // namespace map_test
