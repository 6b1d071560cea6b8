/*
 * Static front for ray casts and world settings, which passes each call on to the current
 * PhysicsWorld if there is one. Gravity and the trigger setting live in variables here, which the
 * getters read, so they answer the same with or without a world. A setter writes its variable
 * first and then the live world, which keeps the two equal.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/detail/PhysicsWorld.h"

namespace platform {

using physics_detail::PhysicsWorld;

namespace {
// Kept here too, so settings made before the physics system exists survive.
Vec3 gravitySetting{0.0f, -9.81f, 0.0f};
bool hitTriggersSetting = true;
}  // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // Without a world this is a miss, and `hit` stays as the caller passed it.
    return world && world->Raycast(origin, direction, maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

Vec3 Physics::gravity() {
    return gravitySetting;
}

void Physics::SetGravity(const Vec3& g) {
    gravitySetting = g;
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(g);
}

bool Physics::queriesHitTriggers() {
    return hitTriggersSetting;
}

void Physics::SetQueriesHitTriggers(bool on) {
    hitTriggersSetting = on;
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->queriesHitTriggers = on;
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Sync();
}

}  // namespace platform
