#pragma once
// Engine-internal: the navigation mesh of one agent type, kept as a Detour tile
// cache so obstacles can carve it. Baking voxelises the level tile by tile (Recast)
// into height layers; the tile cache turns layers into mesh tiles, and rebuilds the
// tiles an obstacle touches when it comes or goes. The on-disk cache keeps the layers
// and the mesh tiles made from them. Needs Recast/Detour headers: engine navigation
// sources only.

#include "platform/math/Math.h"
#include "platform/nav/detail/NavGeometry.h"
#include "platform/nav/detail/NavSettings.h"
#include "platform/nav/detail/PathFinder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::nav_detail {

// Poly flag of walkable ground; every polygon of our meshes has it.
constexpr unsigned short kWalkableFlag = 1;

class NavMeshData {
public:
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // nullptr (with a logged error) when Recast or Detour fail.
    static std::unique_ptr<NavMeshData> Bake(const NavGeometry& geometry, const NavSettings& settings,
                                             const AgentSettings& agent);
    // The cache form: parameters, every layer and every mesh tile.
    void Save(std::string& out) const;
    // Reads what Save wrote, advancing `p`; nullptr when it does not add up.
    static std::unique_ptr<NavMeshData> Load(const char*& p, const char* end, const AgentSettings& agent);

    const AgentSettings& agent() const { return agent_; }
    dtNavMesh& mesh() { return *mesh_; }
    dtNavMeshQuery& query() { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }
    // The polygons of the shortest way from start to goal (see PathFinder).
    int FindPath(dtPolyRef start, const float* startPos, dtPolyRef goal, const float* goalPos,
                 const dtQueryFilter& filter, dtPolyRef* path, int maxPath, bool& partial);
    int polygonCount() const;
    int tileCount() const;

    // Obstacles are grown by the agent radius, so agents keep clear of them.
    dtObstacleRef AddBox(const Vec3& centre, const Vec3& halfExtents, float yawRadians);
    dtObstacleRef AddCylinder(const Vec3& base, float radius, float height);
    void RemoveObstacle(dtObstacleRef ref);
    // Rebuilds every tile waiting for an obstacle change; true when any was rebuilt.
    bool ApplyObstacleChanges();

    struct Parts;

private:
    explicit NavMeshData(const AgentSettings& agent);
    bool Init(const dtTileCacheParams& cacheParams, const dtNavMeshParams& meshParams);
    // Queues an obstacle request, making room in the tile cache's queue if needed.
    template <class Add>
    dtObstacleRef Request(Add add);

    AgentSettings agent_;
    dtTileCacheParams cacheParams_{};
    dtNavMeshParams meshParams_{};
    std::unique_ptr<Parts> parts_;  // allocator, compressor and poly flagging for the tile cache
    dtNavMesh* mesh_ = nullptr;
    dtTileCache* cache_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
    PathFinder paths_;
    bool pendingChanges_ = false;
};

}  // namespace platform::nav_detail
