/*
 * Enabling a joint adds it to the current physics world and disabling takes it out again; with no
 * world both do nothing. The fields registered here are those shared by joint types, so a derived
 * joint lists only its own.
 */
#include "platform/physics/Joint.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace platform {

using physics_detail::PhysicsWorld;

void Joint::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(this);
}

void Joint::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(this);
}

VELMOOR_COMPONENT(Joint, Behaviour) {
    type.Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("connectedAnchor", &Joint::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
        .Field("axis", &Joint::axis)
        .Field("swingAxis", &Joint::swingAxis)
        .Field("enableCollision", &Joint::enableCollision);
}

}  // namespace platform
