// Navigation on the benchmark level: path queries across it, the bake, the bake
// read back from the cache, and a door obstacle switched on and off.
#include "BenchLevel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavigationSystem.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace platform;
using namespace velmoor_bench;

namespace {

NavigationSystem& Nav() {
    return *BenchEngine().GetSystem<NavigationSystem>();
}

void BM_PathCornerToCorner(benchmark::State& state) {
    BenchEngine();
    // The free corner of each corner room (furniture stands in the other three).
    const Vec3 free(1.8f, 0.0f, 1.8f);
    const Vec3 corners[4] = {RoomCentre(0, 0) + free, RoomCentre(kRooms - 1, kRooms - 1) + free,
                             RoomCentre(kRooms - 1, 0) + free, RoomCentre(0, kRooms - 1) + free};
    const int pairs[4][2] = {{0, 1}, {1, 0}, {2, 3}, {3, 2}};
    NavMeshPath path;
    size_t i = 0, complete = 0, queries = 0, cornerCount = 0;
    for (auto _ : state) {
        const auto& p = pairs[i++ & 3];
        NavMesh::CalculatePath(corners[p[0]], corners[p[1]], NavMesh::kAllAreas, path);
        complete += path.status == NavMeshPathStatus::PathComplete;
        cornerCount += path.corners.size();
        ++queries;
    }
    state.counters["complete_share"] = static_cast<double>(complete) / static_cast<double>(queries);
    state.counters["corners"] = static_cast<double>(cornerCount) / static_cast<double>(queries);
}
BENCHMARK(BM_PathCornerToCorner);

// Between random points of the level, for comparison.
void BM_PathRandomPairs(benchmark::State& state) {
    BenchEngine();
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(0.5f, kRoom * kRooms - 0.5f);
    NavMeshPath path;
    for (auto _ : state)
        NavMesh::CalculatePath(Vec3(u(rng), 0, u(rng)), Vec3(u(rng), 0, u(rng)), NavMesh::kAllAreas, path);
}
BENCHMARK(BM_PathRandomPairs);

void BM_NavBake(benchmark::State& state) {
    Engine& e = BenchEngine();
    Nav().useCache = false;
    for (auto _ : state) benchmark::DoNotOptimize(Nav().Bake(e.activeScene()));
    state.counters["tiles"] = Nav().lastBake().tiles;
    state.counters["polygons"] = Nav().lastBake().polygons;
}
BENCHMARK(BM_NavBake)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NavBakeFromCache(benchmark::State& state) {
    Engine& e = BenchEngine();
    Nav().useCache = true;
    Nav().Bake(e.activeScene());  // bakes and writes the cache
    int fromCache = 0, bakes = 0;
    for (auto _ : state) {
        fromCache += Nav().Bake(e.activeScene()).fromCache;
        ++bakes;
    }
    state.counters["from_cache_share"] = static_cast<double>(fromCache) / bakes;
}
BENCHMARK(BM_NavBakeFromCache)->Unit(benchmark::kMillisecond)->Iterations(10);

// A door in the doorway between rooms (4, 4) and (5, 4), and an agent walking
// through it; one toggle and the navigation update that applies it.
void BM_DoorToggle(benchmark::State& state) {
    BenchEngine();
    static NavMeshObstacle* door = [] {
        GameObject* g = GameObject::Create("Door");
        g->transform()->SetPosition(Vec3(5 * kRoom, 1.0f, 4.5f * kRoom));
        auto* o = g->AddComponent<NavMeshObstacle>();
        o->size = {0.2f, 2.0f, kDoorway};
        o->carving = true;
        o->SetEnabled(false);
        GameObject* walker = GameObject::Create("Walker");
        walker->transform()->SetPosition(RoomCentre(4, 4));
        walker->AddComponent<NavMeshAgent>()->SetDestination(RoomCentre(5, 4));
        return o;
    }();
    Nav().AnimateAndNavigate(0.02f);
    NavMeshPath open, shut;
    const Vec3 a = RoomCentre(4, 4), b = RoomCentre(5, 4);
    for (auto _ : state) {
        door->SetEnabled(!door->enabled());
        Nav().AnimateAndNavigate(0.02f);
    }
    // The change is in the mesh after that one update.
    door->SetEnabled(true);
    Nav().AnimateAndNavigate(0.02f);
    NavMesh::CalculatePath(a, b, NavMesh::kAllAreas, shut);
    door->SetEnabled(false);
    Nav().AnimateAndNavigate(0.02f);
    NavMesh::CalculatePath(a, b, NavMesh::kAllAreas, open);
    // Positive when the shut door sends the path round by other rooms.
    state.counters["extra_corners_when_shut"] =
        static_cast<double>(shut.corners.size()) - static_cast<double>(open.corners.size());
}
BENCHMARK(BM_DoorToggle)->Unit(benchmark::kMillisecond);

}  // namespace
