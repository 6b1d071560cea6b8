#pragma once
// An engine with physics and navigation, and a small level written as a scene file
// and loaded the way the game loads its levels (which bakes the mesh).
//
// The level: a 20 x 20 m floor, split along z = 0 by a 3 m wall with a single
// doorway at x = 6..8, so a walk from (0, 0, -5) to (0, 0, 5) goes round by the door.

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/TestSupport.h"

#include <memory>
#include <string>

namespace velmoor_test {

class NavTest : public EngineTest {
protected:
    NavTest() {
        UseTempContent();
        engine->AddSystem(std::make_unique<platform::PhysicsSystem>());
        nav = engine->AddSystem(std::make_unique<platform::NavigationSystem>());
    }

    static platform::Json StaticBox(const std::string& name, const platform::Vec3& centre,
                                    const platform::Vec3& size) {
        return {
            {"name", name},
            {"static", true},
            {"position", {centre.x, centre.y, centre.z}},
            {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {size.x, size.y, size.z}}}}}}}};
    }
    static platform::Json Level() {
        return platform::Json::array({StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20}),
                                      StaticBox("WallWest", {-2, 1.5f, 0}, {16, 3, 0.4f}),
                                      StaticBox("WallEast", {9, 1.5f, 0}, {2, 3, 0.4f})});
    }
    static platform::Json Settings() {
        return {
            {"navigation", {{"cellSize", 0.1}, {"agents", {{{"id", 0}, {"radius", 0.3}, {"height", 1.8}}}}}}};
    }
    // Writes the scene file and loads it; false (and the error logged) when it fails.
    bool Load(const std::string& name, const platform::Json& objects = Level(),
              const platform::Json& settings = Settings()) {
        content->Write("scenes/" + name + ".json",
                       platform::Json{{"name", name}, {"settings", settings}, {"objects", objects}}.dump());
        return platform::SceneManager::LoadSceneNow(name).empty();
    }

    platform::NavigationSystem* nav = nullptr;
};

}  // namespace velmoor_test
