#pragma once
// Engine-internal: one CharacterController::Move, done with Bullet's convex sweeps.
//
// The capsule is swept inflated by the skin width, so it stops a skin's width short
// of whatever it meets. A move slides along what it hits (up to four surfaces, along
// the crease of two). Surfaces steeper than the slope limit act as walls for the
// slide, so they cannot be walked up. When the slide is blocked sideways, the move
// is tried again lifted by the step offset and set down on the far side; the lifted
// try wins when it lands on walkable ground and gets further. A capsule that was
// moved or resized by anything but Move is first pushed out of what it overlaps.
//
// The obstacles near the whole move are gathered from the broadphase once, and
// every sweep tests only those. A move allocates nothing: the obstacles go into room
// the world keeps, and what a move touches into a few fixed places.

#include "platform/physics/CharacterController.h"
#include "platform/physics/detail/PhysicsWorld.h"

#include <array>
#include <vector>

namespace platform::physics_detail {

class CapsuleMover {
public:
    CapsuleMover(PhysicsWorld& world, ColliderSlot& self, CharacterController& controller);
    // Moves the controller's transform; `velocity` gets what the move did per second.
    CollisionFlags Move(const Vec3& motion, Vec3& velocity);
    // OnControllerColliderHit for every collider touched, once each.
    void ReportHits();

private:
    struct Touch {
        Ref<Collider> collider;
        Vec3 point{0.0f};
        Vec3 normal{0.0f};
        Vec3 direction{0.0f};  // of the sweep that met it, unit length
    };
    // A pass records one touch per sweep that hits: at most the lift, the slide's
    // sweeps and the setting down.
    static constexpr int kSlideIterations = 4;
    static constexpr int kMaxTouches = 1 + kSlideIterations + 1;
    struct Pass {
        Vec3 centre{0.0f};
        CollisionFlags flags = CollisionFlags::None;
        std::array<Touch, kMaxTouches> touches;
        int touchCount = 0;
        bool blockedSideways = false;
    };

    SweepHit Sweep(const Vec3& from, const Vec3& to) const;
    void Slide(Pass& pass, const Vec3& motion) const;
    // A straight sweep; returns whether it hit, and where it stopped in `pass`.
    bool Straight(Pass& pass, const Vec3& motion, SweepHit* hitOut = nullptr) const;
    void Record(Pass& pass, const SweepHit& hit, const Vec3& direction) const;
    bool Walkable(const Vec3& normal) const;
    // Whether the capsule can stand where a downward sweep set it.
    bool StandsOn(const SweepHit& hit) const;
    void PushFree(Vec3& centre);

    PhysicsWorld& world_;
    ColliderSlot& self_;
    CharacterController& controller_;
    btCapsuleShape sweepShape_;
    float radius_ = 0.5f;
    float halfHeight_ = 0.5f;  // of the cylinder part
    float minWalkableY_ = 0.7f;
    std::vector<btCollisionObject*>& candidates_;
    Pass result_;  // the pass the move kept
    float moveLength_ = 0.0f;
};

}  // namespace platform::physics_detail
