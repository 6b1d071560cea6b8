// A level the size of a real one, built from its file: 60 x 60 m on two storeys of
// 50 rooms each (6 x 12 m below, 12 x 6 m above), every inner wall with a doorway,
// windows in the outer walls, a ceiling lamp, a table and a crate in every room,
// four kinds of floor. Reading the file, building its meshes and colliders, and
// loading its scene to the first frame with the navigation mesh from its cache (and,
// for comparison, baked).
#include "BenchLevel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/level/Level.h"
#include "platform/level/LevelBuilder.h"
#include "platform/level/LevelPlan.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Content for the run: the level and its scene in a folder of their own, with the
// game's materials and templates beside them.
const std::string& BenchContent() {
    static const std::string root = MakeBenchContent("velmoor-bench-level", {"materials", "templates"});
    return root;
}

struct BenchEngine {
    BenchEngine() {
        BenchContent();
        engine = std::make_unique<Engine>();
        engine->AddSystem(std::make_unique<PhysicsSystem>());
        nav = engine->AddSystem(std::make_unique<NavigationSystem>());
    }
    std::unique_ptr<Engine> engine;
    NavigationSystem* nav = nullptr;
};

void BM_LevelRead(benchmark::State& state) {
    const std::string text = BenchLevelText();
    for (auto _ : state) benchmark::DoNotOptimize(LevelPlan::Parse(text, "Bench.level"));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LevelRead)->Unit(benchmark::kMillisecond);

// The file read, its meshes and colliders built into a scene (its placed objects
// are left to the scene builder, below).
void BM_LevelBuild(benchmark::State& state) {
    BenchEngine bench;
    const std::string file = LevelPlan::Path("Bench");
    const Level* level = nullptr;
    size_t placed = 0;
    for (auto _ : state) {
        Scene scene("Bench");
        const LevelBuild build = LevelBuilder::Build(LevelPlan::Read(file), "Bench", scene);
        level = build.root->GetComponent<Level>();
        placed = build.objects.size();
        state.counters["draw_calls"] = level->drawCalls;
        state.counters["boxes"] = level->boxes;
        state.counters["triangles"] = level->triangles;
    }
    state.counters["placed"] = static_cast<double>(placed);
}
BENCHMARK(BM_LevelBuild)->Unit(benchmark::kMillisecond);

// The scene loaded from its file (the level with its 200 placed templates and 100
// lamps) up to the end of its first frame.
void LoadToFirstFrame(benchmark::State& state, bool cache) {
    BenchEngine bench;
    bench.nav->useCache = cache;
    if (cache) SceneManager::LoadSceneNow("Bench");  // fills the cache
    int fromCache = 0, loads = 0;
    for (auto _ : state) {
        if (!SceneManager::LoadSceneNow("Bench").empty()) state.SkipWithError("the level did not load");
        bench.engine->RunFrames(1);
        fromCache += bench.nav->lastBake().fromCache;
        ++loads;
    }
    state.counters["from_cache_share"] = static_cast<double>(fromCache) / loads;
    state.counters["nav_ms"] = bench.nav->lastBake().milliseconds;
    state.counters["objects"] = static_cast<double>(bench.engine->activeScene().objectCount());
}
void BM_LevelSceneToFirstFrame(benchmark::State& state) {
    LoadToFirstFrame(state, true);
}
BENCHMARK(BM_LevelSceneToFirstFrame)->Unit(benchmark::kMillisecond);
void BM_LevelSceneToFirstFrameBaking(benchmark::State& state) {
    LoadToFirstFrame(state, false);
}
BENCHMARK(BM_LevelSceneToFirstFrameBaking)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
