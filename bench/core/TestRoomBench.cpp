// One steady frame of the test room, headless as the program runs it: the player
// standing, the HUD up, the physics, interaction and UI systems all in the loop.
#include "platform/app/Runner.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/services/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace platform;

namespace {

// The frames run with the player's data in a folder of their own, removed afterwards.
void RunTestRoom(benchmark::State& state) {
    RunOptions headless;
    headless.headless = true;
    Runner::LoadProject();
    Engine engine;
    SystemRegistry::InstallAll(engine, headless);
    if (!SceneManager::LoadSceneNow("TestRoom").empty()) {
        state.SkipWithError("the test room did not load");
        return;
    }
    engine.RunFrames(60);  // the first second, as the allocation test skips it
    for (auto _ : state) engine.RunFrame(1.0 / 60.0);
}

void BM_TestRoomFrame(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    std::string home = (std::filesystem::temp_directory_path() / "velmoor-bench-XXXXXX").string();
    if (!mkdtemp(home.data())) {
        state.SkipWithError("no temporary home");
        return;
    }
    AppPaths::SetHome(home);
    PlayerPrefs::Reload();
    RunTestRoom(state);
    AppPaths::SetHome("");
    std::filesystem::remove_all(home);
}

}  // namespace

BENCHMARK(BM_TestRoomFrame)->Unit(benchmark::kMicrosecond);
