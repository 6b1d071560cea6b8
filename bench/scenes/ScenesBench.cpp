// The game's own scenes, headless as the program runs them: from the start of the
// program to the first frame of the main menu (the start-up scene's splash, then
// the main area's background load), and the main area loaded from its file to its
// first playable frame with the navigation mesh from its cache.
#include "platform/app/Runner.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/services/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The player's data in a folder of its own for the whole run, removed afterwards.
class BenchHome {
public:
    BenchHome() {
        Debug::SetConsoleEnabled(false);
        dir_ = (std::filesystem::temp_directory_path() / "velmoor-bench-XXXXXX").string();
        if (!mkdtemp(dir_.data())) {
            dir_.clear();
            return;
        }
        AppPaths::SetHome(dir_);
        PlayerPrefs::Reload();
    }
    ~BenchHome() {
        if (dir_.empty()) return;
        AppPaths::SetHome("");
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return !dir_.empty(); }

private:
    std::string dir_;
};

RunOptions Headless() {
    RunOptions options;
    options.headless = true;
    return options;
}

void BM_StartUpToMainMenu(benchmark::State& state) {
    const BenchHome home;
    if (!home.ok()) return state.SkipWithError("no temporary home");
    int frames = 0;
    for (auto _ : state) {
        Engine engine;
        engine.SetReplayable(true);  // as the headless program runs: loads take set frames
        SystemRegistry::InstallAll(engine, Headless());
        if (const std::string error = SceneManager::LoadSceneNow(Runner::LoadProject()); !error.empty())
            return state.SkipWithError(error.c_str());
        frames = 0;
        while (engine.activeScene().name() != "Nivel0") {
            if (++frames > 100000) return state.SkipWithError("the main area never opened");
            engine.RunFrame(kFrame);
        }
        engine.RunFrame(kFrame);  // the main menu's first frame
        ++frames;
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond);

void BM_Nivel0ToFirstFrame(benchmark::State& state) {
    const BenchHome home;
    if (!home.ok()) return state.SkipWithError("no temporary home");
    Runner::LoadProject();
    Engine engine;
    SystemRegistry::InstallAll(engine, Headless());
    const NavigationSystem* nav = engine.GetSystem<NavigationSystem>();
    if (!nav) return state.SkipWithError("no navigation in the program");
    SceneManager::LoadSceneNow("Nivel0");  // fills the cache
    int fromCache = 0, loads = 0;
    for (auto _ : state) {
        if (const std::string error = SceneManager::LoadSceneNow("Nivel0"); !error.empty())
            return state.SkipWithError(error.c_str());
        engine.RunFrame(kFrame);
        fromCache += nav->lastBake().fromCache;
        ++loads;
    }
    state.counters["from_cache_share"] = static_cast<double>(fromCache) / loads;
    state.counters["nav_ms"] = nav->lastBake().milliseconds;
    state.counters["objects"] = static_cast<double>(engine.activeScene().objectCount());
}
BENCHMARK(BM_Nivel0ToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
