// Frames per second of the Demo scene at 1280x720 with every system the program
// installs, and the process's peak memory. Needs a display; with no GPU at hand:
//   tests/platform/render/with-display.sh build/release/bench/render/bench_render
// (Xvfb with Mesa's software renderer). The goal is 60 frames per second and less
// than 200 MB.
#include "platform/app/Runner.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemRegistry.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using namespace platform;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_DemoSceneFrame(benchmark::State& state) {
    std::string error;
    std::unique_ptr<Window> window =
        Window::Open({.width = kWidth, .height = kHeight, .vsync = false}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    const Vec2i size = window->drawableSize();
    Screen::Set(size.x, size.y);
    {
        Engine engine;
        RunOptions options;
        options.width = kWidth;
        options.height = kHeight;
        SystemRegistry::InstallAll(engine, options);
        RenderSystem* render = engine.GetSystem<RenderSystem>();
        std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create(error);
        if (!render || !backend || !SceneManager::LoadSceneNow("Demo").empty()) {
            state.SkipWithError(("cannot set up the Demo scene: " + error).c_str());
            return;
        }
        render->SetBackend(std::move(backend));
        for (int i = 0; i < 30; ++i) {  // uploads and shader warm-up
            engine.RunFrame(1.0 / 60.0);
            window->SwapBuffers();
        }
        for (auto _ : state) {
            engine.RunFrame(1.0 / 60.0);
            window->SwapBuffers();
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["drawn"] = render->drawnLastFrame();
        render->SetBackend(nullptr);
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

}  // namespace
