#pragma once
// Builds a level plan into a scene that is being loaded (see Level.h for what it
// makes). Every name is checked against the content and every plan against its
// legend before the first object is made, so a bad level builds nothing.

#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/level/LevelPlan.h"

#include <string>

namespace platform {

struct LevelBuild {
    GameObject* root = nullptr;  // holds the Level component
    // The scene-file entries of the plan's lights and marks (storey by storey, row
    // by row), then of its placed templates, for the scene builder.
    Json objects = Json::array();
};

class LevelBuilder {
public:
    // Throws DataError ("file:line:column: ...").
    static LevelBuild Build(const LevelPlan& plan, const std::string& levelName, Scene& scene);
};

}  // namespace platform
