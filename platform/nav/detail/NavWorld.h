#pragma once
// Engine-internal: the navigation meshes of the loaded level (one per agent type),
// the agents walking them and the obstacles carving them. Agents are our own:
// each follows a Detour path corridor, steering at its first corner.

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/detail/NavMeshData.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <memory>
#include <utility>
#include <vector>

namespace platform::nav_detail {

struct AgentSlot {
    NavMeshAgent* agent = nullptr;
    size_t index = 0;
    dtPathCorridor corridor;
    NavMeshData* data = nullptr;  // the mesh it stands on, when on one
    Vec3 position{0.0f};          // on the mesh
    Vec3 velocity{0.0f};
    Vec3 destination{0.0f};
    Vec3 steering{0.0f};
    float remaining = 0.0f;
    NavMeshPathStatus status = NavMeshPathStatus::PathComplete;
    bool pending = false;
    bool hasPath = false;
};

struct ObstacleSlot {
    NavMeshObstacle* obstacle = nullptr;
    size_t index = 0;
    std::vector<std::pair<NavMeshData*, dtObstacleRef>> carved;
    // The shape as carved: centre, yaw and sizes, to tell when to carve again.
    Vec3 centre{0.0f};
    float yaw = 0.0f;
    Vec3 extents{0.0f};
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
};

class NavWorld {
public:
    NavWorld();
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // The world of the running engine, or nullptr without a navigation system.
    static NavWorld* Current();

    // Replaces the level's meshes; agents are put on the new ones, obstacles carve again.
    void SetMeshes(std::vector<std::unique_ptr<NavMeshData>> meshes);
    NavMeshData* MeshFor(int agentType) const;

    void Add(NavMeshAgent* agent);
    void Remove(NavMeshAgent* agent);
    void Add(NavMeshObstacle* obstacle);
    void Remove(NavMeshObstacle* obstacle);

    // One navigation update: obstacle changes, then every agent plans and moves.
    void Update(float dt);

    bool SetDestination(NavMeshAgent& agent, const Vec3& target);
    bool Warp(NavMeshAgent& agent, const Vec3& position);
    void ResetPath(NavMeshAgent& agent);

    bool CalculatePath(const Vec3& source, const Vec3& target, int agentType, int areaMask,
                       NavMeshPath& path) const;
    bool FindClosestEdge(const Vec3& source, int areaMask, NavMeshHit& hit) const;
    bool SamplePosition(const Vec3& source, float maxDistance, int areaMask, NavMeshHit& hit) const;

private:
    bool Place(AgentSlot& slot, const Vec3& near);
    void Plan(AgentSlot& slot);
    void Advance(AgentSlot& slot, float dt);
    float Remaining(AgentSlot& slot, Vec3* steering);
    bool SyncObstacles();
    void Carve(ObstacleSlot& slot);
    void Uncarve(ObstacleSlot& slot);

    std::vector<std::unique_ptr<NavMeshData>> meshes_;
    std::vector<std::unique_ptr<AgentSlot>> agents_;
    std::vector<std::unique_ptr<ObstacleSlot>> obstacles_;
};

}  // namespace platform::nav_detail
