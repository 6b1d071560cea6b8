#pragma once
// Engine-internal: the navigation settings of a scene (its "settings.navigation"
// block), read with defaults; a bad value is logged and replaced by its default.

#include "platform/core/JsonReader.h"

#include <string>
#include <vector>

namespace platform::nav_detail {

struct AgentSettings {
    int id = 0;
    float radius = 0.5f;      // metres
    float height = 2.0f;      // metres
    float stepHeight = 0.4f;  // highest step the agent climbs, metres
    float maxSlope = 45.0f;   // degrees
};

struct NavSettings {
    float cellSize = 0.0f;    // metres; 0: a third of the agent radius
    float cellHeight = 0.0f;  // metres; 0: half the cell size
    int tileSize = 64;        // cells per tile side
    std::vector<AgentSettings> agents{AgentSettings{}};

    // `file`: the scene's file, for messages.
    static NavSettings FromJson(const Json& block, const std::string& file);
    const AgentSettings* Agent(int id) const;
};

}  // namespace platform::nav_detail
