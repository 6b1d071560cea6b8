/*
 * Enters a collider into the current physics world when enabled and takes it out when disabled;
 * without a world, both do nothing and bounds are default.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace platform {

using physics_detail::PhysicsWorld;

// Null while the collider has no slot, its slot has no owner, or that owner has no body.
Rigidbody* Collider::attachedRigidbody() const {
    return slot_ && slot_->owner ? slot_->owner->body : nullptr;
}

Bounds Collider::bounds() const {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return Bounds();
    world->SyncForQuery();
    return world->ColliderBounds(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(this);
}

VELMOOR_COMPONENT(Collider, Behaviour) {
    type.Field("isTrigger", &Collider::isTrigger);
}

}  // namespace platform
