// Cost of one frame of the loop with many idle behaviours and running routines.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// Overrides Update with nothing: the loop still has to call it every frame.
class Idle : public Behaviour {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

class Waiter : public Behaviour {
public:
    Routine Loop() {
        for (;;) {
            co_await WaitForSeconds{0.05f};
            ++laps;
            co_await NextFrame{};
        }
    }
    int laps = 0;
};

void BM_FrameWithIdleBehavioursAndRoutines(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    const int behaviours = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    for (int i = 0; i < behaviours; ++i) GameObject::Create("Idle")->AddComponent<Idle>();
    for (int i = 0; i < routines; ++i) {
        auto* w = GameObject::Create("Waiter")->AddComponent<Waiter>();
        w->StartCoroutine(w->Loop(), "Loop");
    }
    engine.RunFrames(2);
    for (auto _ : state) engine.RunFrame(1.0 / 60.0);
    state.counters["behaviours"] = behaviours;
    state.counters["routines"] = routines;
}

}  // namespace

BENCHMARK(BM_FrameWithIdleBehavioursAndRoutines)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);
