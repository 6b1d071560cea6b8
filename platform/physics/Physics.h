#pragma once
// Scene queries and world settings. Queries work at any time (in Update too); they
// see objects where they were at the last physics step or engine stage, or at once
// after SyncTransforms(). Outside the frame loop they always see the current state.

#include "platform/math/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};      // of the surface hit, facing the ray's origin side
    float distance = 0.0f;  // from the origin, metres
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if any
    // The body's transform when the collider belongs to one, else the collider's.
    Transform* transform = nullptr;
};

// Whether a query reports triggers: as `Physics::queriesHitTriggers` says, or as given.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    // Every layer but 2 ("Ignore Raycast").
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr int kAllLayers = ~0;

    // The nearest collider on a layer of `layerMask` along the ray, within
    // `maxDistance` metres. A ray that starts inside a box, sphere or capsule does
    // not hit it. `direction` need not be unit length (a zero one hits nothing).
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Metres per second squared; (0, -9.81, 0) by default.
    static Vec3 gravity();
    static void SetGravity(const Vec3& g);
    // Ray casts report triggers (true by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    // Makes the world see every transform as it is now.
    static void SyncTransforms();
};

}  // namespace platform
