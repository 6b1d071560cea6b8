// The game's own scenes, headless as the program runs them: from the start of the
// program to the first frame of the main menu (the start-up scene's splash, then
// the main area's background load); each level loaded from its file to its first
// frame with the navigation mesh from its cache; the whole frame of each level in
// play (every component, physics, navigation, the entity's AI and animation; no
// drawing) with its entity out on its round; and the peak memory of the process in
// a level (run that one alone, --benchmark_filter=PeakMemory, for a figure of its
// own).
#include "ai/StateController.h"
#include "platform/app/Runner.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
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

#include <sys/resource.h>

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

void BM_LevelToFirstFrame(benchmark::State& state, const char* level) {
    const BenchHome home;
    if (!home.ok()) return state.SkipWithError("no temporary home");
    Runner::LoadProject();
    Engine engine;
    SystemRegistry::InstallAll(engine, Headless());
    const NavigationSystem* nav = engine.GetSystem<NavigationSystem>();
    if (!nav) return state.SkipWithError("no navigation in the program");
    SceneManager::LoadSceneNow(level);  // fills the cache
    int fromCache = 0, loads = 0;
    for (auto _ : state) {
        if (const std::string error = SceneManager::LoadSceneNow(level); !error.empty())
            return state.SkipWithError(error.c_str());
        engine.RunFrame(kFrame);
        fromCache += nav->lastBake().fromCache;
        ++loads;
    }
    state.counters["from_cache_share"] = static_cast<double>(fromCache) / loads;
    state.counters["nav_ms"] = nav->lastBake().milliseconds;
    state.counters["objects"] = static_cast<double>(engine.activeScene().objectCount());
}
BENCHMARK_CAPTURE(BM_LevelToFirstFrame, Nivel0, "Nivel0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelToFirstFrame, Nivel1, "Nivel1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelToFirstFrame, Nivel2, "Nivel2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelToFirstFrame, NivelVentana, "NivelVentana")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelToFirstFrame, NivelFun, "NivelFun")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelToFirstFrame, NivelFinal, "NivelFinal")->Unit(benchmark::kMillisecond);

// A level as a run starts it, with its opening played until the player has the
// controls and its entity (if it has one, named `entity`) is out on its round.
struct LevelInPlay {
    LevelInPlay(const char* level, const char* entity) {
        Runner::LoadProject();
        SystemRegistry::InstallAll(engine, Headless());
        error = SceneManager::LoadSceneNow(level);
        if (!error.empty()) return;
        engine.RunFrames(static_cast<int>(kPlayStarts / kFrame));
        if (!entity) return;
        const GameObject* found = GameObject::Find(entity);
        const StateController* ai = found ? found->GetComponent<StateController>() : nullptr;
        if (!ai || !ai->aiActive) error = std::string("the level's ") + entity + " is not out hunting";
    }
    static constexpr double kPlayStarts = 6.0;  // seconds: the restart's black, its fade
    Engine engine;
    std::string error;
};

void BM_LevelFrame(benchmark::State& state, const char* level, const char* entity) {
    const BenchHome home;
    if (!home.ok()) return state.SkipWithError("no temporary home");
    LevelInPlay play(level, entity);
    if (!play.error.empty()) return state.SkipWithError(play.error.c_str());
    for (auto _ : state) play.engine.RunFrame(kFrame);
    state.counters["objects"] = static_cast<double>(play.engine.activeScene().objectCount());
}
BENCHMARK_CAPTURE(BM_LevelFrame, Nivel0, "Nivel0", nullptr)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Nivel1, "Nivel1", "Faceling")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Nivel2, "Nivel2", "Faceling")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, NivelVentana, "NivelVentana", "Faceling")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, NivelFun, "NivelFun", "Faceling")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, NivelFinal, "NivelFinal", nullptr)->Unit(benchmark::kMicrosecond);

// The process's peak resident memory after a minute of play in the level.
void BM_PeakMemoryInLevel(benchmark::State& state, const char* level, const char* entity) {
    const BenchHome home;
    if (!home.ok()) return state.SkipWithError("no temporary home");
    for (auto _ : state) {
        LevelInPlay play(level, entity);
        if (!play.error.empty()) return state.SkipWithError(play.error.c_str());
        play.engine.RunFrames(60 * 60);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK_CAPTURE(BM_PeakMemoryInLevel, Nivel1, "Nivel1", "Faceling")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PeakMemoryInLevel, NivelVentana, "NivelVentana", "Faceling")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
