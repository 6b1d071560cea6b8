#pragma once
// A rigid body: the object moves under physics (gravity, forces, contacts) and its
// colliders, and those of its children without a body of their own, move with it.
// A kinematic body is moved by its transform and pushes moving bodies aside.
// Writing the transform of a moving body teleports it, keeping its velocity.
//
// The fields may be changed at any time; the world picks the change up before the
// next physics step or the next call on the body.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

namespace physics_detail {
struct BodySlot;
class PhysicsWorld;
}  // namespace physics_detail

enum class ForceMode {
    Force,           // newtons, spread over the physics step
    Acceleration,    // metres per second squared, mass ignored
    Impulse,         // newton seconds, applied at once
    VelocityChange,  // metres per second, mass ignored, at once
};

class Rigidbody : public Behaviour {
public:
    float mass = 1.0f;          // kilograms
    float drag = 0.0f;          // linear damping, per second
    float angularDrag = 0.05f;  // angular damping, per second
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;

    Vec3 velocity() const;  // metres per second
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(const Vec3& w);

    // Forces act on the next physics step; they do nothing on kinematic bodies.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `position` (moved down by `upwardsModifier`, which lifts the
    // body), falling off linearly to nothing at `radius` from the nearest point of
    // the body's colliders; radius 0 pushes at full force at any distance.
    void AddExplosionForce(float explosionForce, const Vec3& position, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::PhysicsWorld;
    physics_detail::BodySlot* slot_ = nullptr;  // owned by the world while registered
};

}  // namespace platform
