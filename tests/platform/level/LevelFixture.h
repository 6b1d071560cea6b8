#pragma once
// An engine with physics and navigation, content in a temporary folder with two
// materials and a chair template, and a way to load a scene that names a level file.

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/TestSupport.h"

#include <memory>
#include <string>

namespace velmoor_test {

class LevelTest : public EngineTest {
protected:
    LevelTest() {
        UseTempContent();
        engine->AddSystem(std::make_unique<platform::PhysicsSystem>());
        nav = engine->AddSystem(std::make_unique<platform::NavigationSystem>());
        content->Write("materials/Paint.json",
                       R"({"type": "Material", "fields": {"shader": "shader/Standard"}})");
        // A picture drawn 4 x 2 times over a face by its own scale.
        content->Write("materials/Tiles.json", R"({"type": "Material", "fields": {"shader": "shader/Standard",
            "properties": {"_MainTex_ST": [4, 2, 0, 0]}}})");
        content->Write("templates/Chair.json",
                       R"({"name": "Chair", "components": [{"type": "BoxCollider"}]})");
    }

    // Writes content/levels/L.level and a scene S whose objects are the level entry
    // and `objects`; "" when it loads, else the error.
    std::string Load(const std::string& level, const std::string& entry = R"({"level": "L"})",
                     const std::string& objects = "") {
        content->Write("levels/L.level", level);
        content->Write("scenes/S.json", R"({"name": "S", "objects": [)" + entry +
                                            (objects.empty() ? "" : ", " + objects) + "]}");
        return platform::SceneManager::LoadSceneNow("S");
    }

    platform::NavigationSystem* nav = nullptr;
};

}  // namespace velmoor_test
