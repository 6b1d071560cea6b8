/*
 * Thin layer between the component and the simulation: motion state is kept by the current
 * PhysicsWorld, and the methods forward to it with this body as the key. Enabling registers the
 * body and disabling removes it. With no world, reads give zero or false and writes are dropped,
 * not stored for later.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Reflection.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace platform {

using physics_detail::PhysicsWorld;

Vec3 Rigidbody::velocity() const {
    PhysicsWorld* w = PhysicsWorld::Current();
    // The world's calls take a mutable body, hence the cast in this const getter.
    return w ? w->Velocity(const_cast<Rigidbody&>(*this)) : Vec3(0.0f);
}

void Rigidbody::SetVelocity(const Vec3& v) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetVelocity(*this, v);
}

Vec3 Rigidbody::angularVelocity() const {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->AngularVelocity(const_cast<Rigidbody&>(*this)) : Vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetAngularVelocity(*this, w);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    // Forces and torques share one world call; the last argument is true for a torque.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddForce(*this, force, mode, false);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddForce(*this, torque, mode, true);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vec3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (PhysicsWorld* w = PhysicsWorld::Current())
        w->AddExplosionForce(*this, explosionForce, position, radius, upwardsModifier, mode);
}

bool Rigidbody::IsSleeping() const {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->IsSleeping(const_cast<Rigidbody&>(*this));
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->WakeUp(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(this);
}

// The numbers must follow the order of the enumerators in ForceMode, which have no explicit
// values: Force is 0, VelocityChange is 3.
VELMOOR_ENUM(ForceMode, {"Force", 0}, {"Acceleration", 1}, {"Impulse", 2}, {"VelocityChange", 3});

VELMOOR_COMPONENT(Rigidbody, Behaviour) {
    type.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("freezeRotation", &Rigidbody::freezeRotation)
        .Operation("WakeUp", &Rigidbody::WakeUp);
}

}  // namespace platform
