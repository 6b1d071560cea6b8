#pragma once
// Colliders: the solid or trigger shapes of scene objects. A collider follows its
// object's transform; it belongs to the nearest Rigidbody on its object or above it
// (then it moves with that body), otherwise it is static. Disabling a collider, or
// deactivating its object, takes it out of the world at once (no exit callbacks).
//
// Triggers do not block anything; they report OnTriggerEnter / Stay / Exit when they
// overlap another collider and one of the two belongs to a Rigidbody or is a
// CharacterController. Solid colliders touching a moving (non-kinematic) body report
// OnCollisionEnter / Stay / Exit. Both go to the behaviours of the collider's object
// and of its body's object, disabled behaviours included (so a callback may enable one).

#include "platform/core/Component.h"
#include "platform/math/Math.h"

#include <vector>

namespace platform {

class Rigidbody;
class Transform;
class GameObject;

namespace physics_detail {
struct ColliderSlot;
class PhysicsWorld;
}  // namespace physics_detail

struct ContactPoint {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};        // points from the other collider towards this one
    float separation = 0.0f;  // negative while penetrating, metres
};

// What OnCollisionEnter / Stay / Exit receive: the other side of the contact.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // its body, if it has one
    GameObject* gameObject = nullptr;  // the body's object, else the collider's
    Vec3 relativeVelocity{0.0f};       // other minus this, metres per second
    std::vector<ContactPoint> contacts;
};

enum class ColliderShape { Box, Sphere, Capsule, Mesh, Character };

class Collider : public Behaviour {
public:
    // Triggers report overlaps and block nothing. May be changed at any time.
    bool isTrigger = false;

    // The body this collider moves with, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider as the physics world last saw it
    // (empty while it is not in the world).
    Bounds bounds() const;
    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::PhysicsWorld;
    physics_detail::ColliderSlot* slot_ = nullptr;  // owned by the world while registered
};

}  // namespace platform
