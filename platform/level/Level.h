#pragma once
// Levels read from their files at load. A scene file names its level among its
// objects, where the level's objects are to be built:
//   {"level": "TestRoom",
//    "overrides": {"fuseBox": {"overrides": {"": {"components": {...}}}}}}
// The level file is content/levels/TestRoom.level (its format: content/levels/
// README.md). Its lights and placed templates join the scene's ids, so scene objects
// refer to them and they to scene objects; "overrides" adds to the entry of the
// placed object with that id any key a template instance takes (lists such as
// "components" are added to, other keys replaced).
//
// The geometry becomes static objects under one root object named after the level,
// which holds this component: per storey, one object per kind of surface (walls of
// a material, each kind of floor with its tag, ceilings, lamp panels), each with one
// merged mesh and its merged box colliders. The navigation mesh is baked from those
// colliders as from any other static ones, and its cache follows the geometry.

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Level : public Component {
public:
    std::string levelName;
    // What the build made, for tools and benchmarks.
    int drawCalls = 0;  // one per surface object
    int boxes = 0;
    int triangles = 0;
    // The merged meshes, which go with the level's scene.
    std::vector<std::unique_ptr<Mesh>> meshes;
};

}  // namespace platform
