#pragma once
// Queries on the navigation mesh of the loaded level. The mesh is baked when a scene
// loads, from the static objects' solid colliders (or their meshes when they have no
// collider), with the agent settings of the scene file's "settings.navigation" block
// (see NavigationSystem.h). Queries answer false / invalid while there is no mesh.
// Points are looked up on the mesh within 2 m sideways and 3 m up or down.

#include "platform/math/Math.h"

#include <vector>

namespace platform {

enum class NavMeshPathStatus {
    PathComplete = 0,
    PathPartial = 1,  // the destination cannot be reached: the path ends as near to it as it can
    PathInvalid = 2,
};

// A path from CalculatePath: its corners, start and end included.
class NavMeshPath {
public:
    std::vector<Vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

struct NavMeshHit {
    Vec3 position{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

class NavMesh {
public:
    static constexpr int kAllAreas = ~0;

    // The path between two points for agents of type 0: true when one was found
    // (complete or partial), false when either point is off the mesh.
    static bool CalculatePath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path);
    static bool CalculatePath(const Vec3& source, const Vec3& target, int agentTypeID, int areaMask,
                              NavMeshPath& path);
    // The nearest edge of the mesh (a wall or drop) from a point on the mesh.
    static bool FindClosestEdge(const Vec3& source, NavMeshHit& hit, int areaMask);
    // The nearest point of the mesh within `maxDistance` of `source`.
    static bool SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask);
};

}  // namespace platform
