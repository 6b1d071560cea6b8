#pragma once
// An object that walks the navigation mesh. Setting a destination plans the path on
// the next navigation update (pathPending meanwhile); agents then move on every
// navigation update (after Update, before LateUpdate), following the path's
// corners at `speed`, speeding up and braking with `acceleration`, and turning to
// face where they go at `angularSpeed`. When the mesh changes under a path (an
// obstacle starts or stops carving) the path is planned again on that update.
// A path that cannot reach its destination ends as near to it as the mesh allows
// and reports PathPartial.

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/nav/NavMesh.h"

namespace platform {

namespace nav_detail {
struct AgentSlot;
class NavWorld;
}  // namespace nav_detail

class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;           // metres per second
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // metres per second squared
    float stoppingDistance = 0.0f;
    bool autoBraking = true;  // slow down to stop at the destination
    float baseOffset = 0.0f;  // height of the object's origin above the mesh
    int agentTypeID = 0;
    int areaMask = NavMesh::kAllAreas;
    bool updatePosition = true;  // move the transform with the agent
    bool updateRotation = true;  // turn the transform towards where it goes
    bool autoTraverseOffMeshLink = true;
    bool isStopped = false;  // holds the agent where it is (it brakes to a stop)

    // False (with a logged error) when the agent is not on a navigation mesh.
    bool SetDestination(const Vec3& target);
    Vec3 destination() const;
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    // Along the path from the agent to its end; 0 without a path.
    float remainingDistance() const;
    // The corner the agent is heading for now.
    Vec3 steeringTarget() const;
    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    // Where the agent is on the mesh (the transform follows it when updatePosition).
    Vec3 nextPosition() const;
    bool isOnNavMesh() const;
    // Levels have no off-mesh links, so this is always false.
    bool isOnOffMeshLink() const { return false; }

    // Puts the agent at the nearest mesh point to `position`; a path it had is
    // planned again from there. False when no mesh is near.
    bool Warp(const Vec3& position);
    // Drops the path; the agent brakes to a stop.
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class nav_detail::NavWorld;
    nav_detail::AgentSlot* slot_ = nullptr;  // owned by the navigation world while enabled
};

}  // namespace platform
