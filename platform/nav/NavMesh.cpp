/*
 * Forwards static mesh queries to the current NavWorld, looked up afresh on each call, and turns a
 * missing world into a false result.
 */
#include "platform/nav/NavMesh.h"

#include "platform/nav/detail/NavWorld.h"

namespace platform {

using nav_detail::NavWorld;

bool NavMesh::CalculatePath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path) {
    return CalculatePath(source, target, 0, areaMask, path);
}

bool NavMesh::CalculatePath(const Vec3& source, const Vec3& target, int agentTypeID, int areaMask,
                            NavMeshPath& path) {
    NavWorld* world = NavWorld::Current();
    if (!world) {
        // Clears the caller's path, which may be reused, so corners from an earlier query do not
        // survive a failure.
        path.corners.clear();
        path.status = NavMeshPathStatus::PathInvalid;
        return false;
    }
    return world->CalculatePath(source, target, agentTypeID, areaMask, path);
}

bool NavMesh::FindClosestEdge(const Vec3& source, NavMeshHit& hit, int areaMask) {
    NavWorld* world = NavWorld::Current();
    // Resetting before the world check means a caller never reads an old hit when there is no
    // world.
    hit = NavMeshHit();
    return world && world->FindClosestEdge(source, areaMask, hit);
}

bool NavMesh::SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    NavWorld* world = NavWorld::Current();
    hit = NavMeshHit();
    return world && world->SamplePosition(source, maxDistance, areaMask, hit);
}

}  // namespace platform
