#pragma once
// The capsule character body: an upright capsule (the object's rotation does not
// turn it) moved only by Move(), which slides along what it touches, climbs steps
// up to `stepOffset`, refuses to walk up slopes steeper than `slopeLimit` and keeps
// `skinWidth` of air around itself. It blocks moving bodies and ray casts like a
// solid collider and trips triggers like a body. Changing `height` or `radius`
// resizes it about its centre at once (crouching).
//
// During Move the behaviours of its object get OnControllerColliderHit once per
// collider touched, after the body has reached its new place. A hit's move
// direction is that of the part of the move that met the collider: a body walking
// while pressed to the ground meets the floor going down and a wall going sideways.

#include "platform/physics/Collider.h"

#include <cstdint>

namespace platform {

class Rigidbody;

enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
// True when every flag of `wanted` is set in `flags`.
constexpr bool HasFlags(CollisionFlags flags, CollisionFlags wanted) {
    return wanted != CollisionFlags::None && (flags & wanted) == wanted;
}

class CharacterController;

struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;    // the collider's body, if any
    GameObject* gameObject = nullptr;  // the collider's object
    Vec3 point{0.0f};
    Vec3 normal{0.0f};         // of the touched surface, towards the controller
    Vec3 moveDirection{0.0f};  // unit direction of the part of the Move that touched it
    float moveLength = 0.0f;   // how far that Move went
};

class CharacterController : public Collider {
public:
    Vec3 center{0.0f};    // local offset of the capsule's middle
    float height = 2.0f;  // end to end, metres
    float radius = 0.5f;
    float stepOffset = 0.3f;         // highest step climbed without jumping, metres
    float slopeLimit = 45.0f;        // steepest walkable slope, degrees
    float skinWidth = 0.08f;         // gap kept between the capsule and what it touches
    float minMoveDistance = 0.001f;  // shorter moves are ignored

    // Moves by `motion` (world metres) and reports which sides touched something.
    CollisionFlags Move(const Vec3& motion);

    // Touched something below during the last move.
    bool isGrounded() const { return HasFlags(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // What the last move actually did, divided by the frame (or physics step) time.
    Vec3 velocity() const { return velocity_; }

    ColliderShape shape() const override { return ColliderShape::Character; }

private:
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vec3 velocity_{0.0f};
};

}  // namespace platform
