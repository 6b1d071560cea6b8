#pragma once
// An engine with the physics system and helpers that build small test scenes.

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/TestSupport.h"

#include <memory>
#include <string>

namespace velmoor_test {

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { engine->AddSystem(std::make_unique<platform::PhysicsSystem>()); }

    // A static box of `size` metres centred at `position`.
    platform::BoxCollider* Box(const std::string& name, const platform::Vec3& position,
                               const platform::Vec3& size, int layer = 0) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->size = size;
        return box;
    }
    // A 20 x 20 m floor whose top is at height `top`.
    platform::BoxCollider* Floor(float top = 0.0f) {
        return Box("Floor", {0.0f, top - 0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    }
    void Steps(int n) { Frames(n, 0.02); }  // one fixed step per frame
};

}  // namespace velmoor_test
