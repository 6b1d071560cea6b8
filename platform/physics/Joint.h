#pragma once
// Joints tie the Rigidbody on their object to `connectedBody` (or to a fixed point
// of the world when there is none) at an anchor. `anchor` is in this object's local
// space, `connectedAnchor` in the connected body's (world space without one). With
// `autoConfigureConnectedAnchor` the connected anchor is worked out when the joint
// first enters the world, so the bodies stay where they are; after that both
// anchors are used as written, and writing either re-ties the joint (rag-dolls
// restore their recorded anchors this way). The pose the bodies have when the
// joint is tied is its rest pose for the angular limits.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace platform {

class Rigidbody;

namespace physics_detail {
struct JointSlot;
class PhysicsWorld;
}  // namespace physics_detail

// Angular freedom of a joint about its three axes (primary `axis`, secondary
// `swingAxis`, and their cross product), in degrees; lower > upper means free.
struct JointLimits {
    Vec3 lower{0.0f};
    Vec3 upper{0.0f};
};

class Joint : public Behaviour {
public:
    Ref<Rigidbody> connectedBody;
    Vec3 anchor{0.0f};
    Vec3 connectedAnchor{0.0f};
    bool autoConfigureConnectedAnchor = true;
    Vec3 axis{1.0f, 0.0f, 0.0f};       // local space of this object
    Vec3 swingAxis{0.0f, 1.0f, 0.0f};  // local space of this object
    // Whether the two joined bodies collide with each other.
    bool enableCollision = false;

    virtual JointLimits limits() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::PhysicsWorld;
    physics_detail::JointSlot* slot_ = nullptr;  // owned by the world while registered
};

}  // namespace platform
