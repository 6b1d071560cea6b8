// The animation of ten figures of the sample humanoid (17 bones, the idle, walk and
// run blended by speed, each at a speed of its own, footstep events, heads turned by
// the look-at):
// the animation stage alone, with the heap allocations it makes (there should be
// none), and the whole frame with their rag-doll bodies following in the physics.
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Figure.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Asset.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsSystem.h"

#include <benchmark/benchmark.h>

#include <cstddef>

// Counts the heap allocations made while `counting` is on: every one passes through
// malloc (operator new included), which this program takes over from the C library.
namespace {
bool counting = false;
long allocations = 0;
}  // namespace

extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* malloc(std::size_t size) {
    if (counting) ++allocations;
    return __libc_malloc(size);
}

using namespace platform;

namespace {

constexpr int kFigures = 10;
constexpr double kFrame = 1.0 / 60.0;

void Figures(bool ragdoll) {
    for (int i = 0; i < kFigures; ++i) {
        GameObject* go = GameObject::Create("Figure");
        go->SetActive(false);
        go->transform()->SetPosition({static_cast<float>(i) * 1.5f, 0, 0});
        auto* figure = go->AddComponent<Figure>();
        figure->rig = static_cast<Rig*>(AssetDatabase::Load("anim/humanoid/Humanoid"));
        figure->ragdoll = ragdoll;
        auto* animator = go->AddComponent<Animator>();
        animator->controller =
            static_cast<AnimatorController*>(AssetDatabase::Load("anim/humanoid/Locomotion"));
        go->AddComponent<AudioSource>();  // takes the footstep events
        go->SetActive(true);
        animator->SetFloat("Speed", 0.45f * static_cast<float>(i));
        animator->SetLookAtWeight(1.0f, 0.2f, 0.5f, 0.7f, 0.5f);
        animator->SetLookAtPosition({0, 1.6f, 5});
    }
}

void BM_AnimationStageTenFigures(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    auto* animation = engine.AddSystem(std::make_unique<AnimationSystem>());
    Figures(false);
    engine.RunFrames(300, kFrame);  // every cycle has come round once
    allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        counting = true;
        animation->AnimateAndNavigate(static_cast<float>(kFrame));
        counting = false;
        ++frames;
    }
    state.counters["figures"] = kFigures;
    state.counters["allocations/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_FrameTenFiguresWithRagdollBodies(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.AddSystem(std::make_unique<AnimationSystem>());
    Figures(true);
    engine.RunFrames(300, kFrame);
    for (auto _ : state) engine.RunFrame(kFrame);
    state.counters["figures"] = kFigures;
}

}  // namespace

BENCHMARK(BM_AnimationStageTenFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTenFiguresWithRagdollBodies)->Unit(benchmark::kMicrosecond);
