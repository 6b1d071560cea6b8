/*
 * Moves a character through the current physics world, or straight through space when there is no
 * world or the controller is inactive. Both paths replace the stored collision flags, which
 * isGrounded() reads until the next Move.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace platform {

using physics_detail::PhysicsWorld;

CollisionFlags CharacterController::Move(const Vec3& motion) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || !isActiveAndEnabled()) {
        // Nothing to collide with: the body simply goes where it is told.
        transform()->SetPosition(transform()->position() + motion);
        const float dt = Engine::Current() ? Engine::Current()->time().deltaTime : 0.0f;
        // No engine or a zero frame time gives zero velocity instead of a division by zero; 0.1 m
        // in 0.02 s gives 5 m/s.
        velocity_ = dt > 0.0f ? motion / dt : Vec3(0.0f);
        collisionFlags_ = CollisionFlags::None;
        return collisionFlags_;
    }
    collisionFlags_ = world->MoveCharacter(*this, motion, velocity_);
    return collisionFlags_;
}

// The values are separate bits so that sides combine: Sides with Below is 5.
VELMOOR_ENUM(CollisionFlags, {"None", 0}, {"Sides", 1}, {"Above", 2}, {"Below", 4});

VELMOOR_COMPONENT(CharacterController, Collider) {
    type.Field("center", &CharacterController::center)
        .Field("height", &CharacterController::height)
        .Field("radius", &CharacterController::radius)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("minMoveDistance", &CharacterController::minMoveDistance);
}

}  // namespace platform
