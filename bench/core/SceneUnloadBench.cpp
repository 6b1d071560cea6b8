// Unloading a scene: every object's OnDisable and OnDestroy run and it is freed,
// its routines stopped and its invokes cancelled. The time should grow with the
// number of objects, not with its square.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace platform;

namespace {

int destroyed = 0;

// Updates, waits in a routine now and then and has a repeating invoke now and then,
// so unloading has lists, routines and invokes to clear.
class UnloadProbe : public Behaviour {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
    void OnDestroy() override { ++destroyed; }
    void Tick() {}
    Routine Wait() {
        for (;;) co_await WaitForSeconds{1.0f};
    }
};

VELMOOR_COMPONENT(UnloadProbe, Behaviour) {
    type.Operation("Tick", &UnloadProbe::Tick);
}

// `objects` objects: roots with three children each, every one with a probe.
void Fill(int objects) {
    for (int i = 0; i < objects; i += 4) {
        GameObject* root = GameObject::Create("Root");
        for (int c = 0; c < 3; ++c) GameObject::Create("Child", root->transform());
        root->VisitTree(true, [](const GameObject& g) {
            auto* probe = const_cast<GameObject&>(g).AddComponent<UnloadProbe>();
            const uint64_t n = g.instanceId();
            if (n % 10 == 0) probe->StartCoroutine(probe->Wait());
            if (n % 10 == 5) probe->InvokeRepeating("Tick", 1.0f, 1.0f);
            return true;
        });
    }
}

void BM_UnloadScene(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        Fill(objects);
        engine->RunFrames(1);
        destroyed = 0;
        state.ResumeTiming();
        engine->InstallScene(std::make_unique<Scene>("Empty"), LoadSceneMode::Single);
        state.PauseTiming();
        if (destroyed < objects) state.SkipWithError("not every object was destroyed");
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}

}  // namespace

BENCHMARK(BM_UnloadScene)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond)->UseRealTime();
