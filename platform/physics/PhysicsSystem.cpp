/*
 * Ties the physics world to the engine's frame loop: only FixedStep advances the simulation, and
 * the other stages just tell the world that a new stage began.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/core/SystemRegistry.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace platform {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<physics_detail::PhysicsWorld>()) {
    // The global settings go in before AdoptScenes takes in objects that already exist.
    world_->SetGravity(Physics::gravity());
    world_->queriesHitTriggers = Physics::queriesHitTriggers();
    world_->AdoptScenes();
}

// Defined here because unique_ptr needs the complete PhysicsWorld to delete it.
PhysicsSystem::~PhysicsSystem() = default;

// Each stage of the frame may have moved objects; the next query looks again.
void PhysicsSystem::BeginFrame() {
    world_->NextStage();
}
void PhysicsSystem::FixedStep(float dt) {
    world_->Step(dt);
}
void PhysicsSystem::AnimateAndNavigate(float) {
    world_->NextStage();
}
void PhysicsSystem::Render() {
    world_->NextStage();
}
void PhysicsSystem::EndFrame() {
    world_->NextStage();
}

namespace {
[[maybe_unused]] const bool registered = SystemRegistry::Register(
    SystemStage::Physics, "physics",
    [](Engine& engine, const RunOptions&) { engine.AddSystem(std::make_unique<PhysicsSystem>()); });
}  // namespace

}  // namespace platform
