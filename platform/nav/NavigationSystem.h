#pragma once
// The navigation back end in the frame loop.
//
// When a scene loads, its navigation mesh is baked from the static objects (see
// NavMesh.h), one mesh per agent type, or read from the cache in the data folder
// when the level and its settings are unchanged (a damaged cache file is baked
// again). The scene file's settings block may hold, all optional:
//   "navigation": { "cellSize": 0.15, "cellHeight": 0.1, "tileSize": 64,
//                   "agents": [ {"id": 0, "radius": 0.4, "height": 1.8,
//                                "stepHeight": 0.4, "maxSlope": 45} ] }
// (the defaults: one agent type 0 of radius 0.5, height 2, step 0.4 and slope 45,
// cells a third of the radius). One level's mesh is held at a time: the last loaded
// scene with static geometry; it goes when that scene unloads.
//
// Every navigation update (after Update) applies obstacle changes, then moves the
// agents. The program gets it through Runner; tests add it to their own engine.

#include "platform/core/Engine.h"

#include <memory>
#include <string>

namespace platform {

namespace nav_detail {
class NavWorld;
}

class NavigationSystem : public EngineSystem {
public:
    struct BakeReport {
        bool built = false;      // the scene has a mesh now
        bool fromCache = false;  // read from the cache rather than baked
        double milliseconds = 0.0;
        int tiles = 0;
        int polygons = 0;
    };

    NavigationSystem();
    ~NavigationSystem() override;

    // Bakes (or reads from the cache) the mesh of the scene's static objects as they are now.
    BakeReport Bake(const Scene& scene);
    const BakeReport& lastBake() const { return lastBake_; }
    // Reading and writing the cache; on by default.
    bool useCache = true;

    void SceneLoading(Scene& scene) override;
    void SceneUnloading(Scene& scene) override;
    void AnimateAndNavigate(float dt) override;

private:
    std::unique_ptr<nav_detail::NavWorld> world_;
    std::string meshScene_;  // the scene the current mesh belongs to
    BakeReport lastBake_;
};

}  // namespace platform
