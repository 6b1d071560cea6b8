#pragma once
// The physics back end in the frame loop: steps the world on every fixed step
// (after FixedUpdate) and delivers its trigger and contact callbacks. The program
// gets it through Runner; tests add it to their own engine:
//     engine->AddSystem(std::make_unique<platform::PhysicsSystem>());
// Colliders and bodies that exist when it is added are taken in.

#include "platform/core/Engine.h"

#include <memory>

namespace platform {

namespace physics_detail {
class PhysicsWorld;
}

class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void BeginFrame() override;
    void FixedStep(float dt) override;
    void AnimateAndNavigate(float dt) override;
    void Render() override;
    void EndFrame() override;

private:
    std::unique_ptr<physics_detail::PhysicsWorld> world_;
};

}  // namespace platform
