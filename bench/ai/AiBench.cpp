// The AI's frame on a level the size of a real one (the 60 m level of the level
// benchmark, its mesh baked once): ten entities, five walking their routes through
// the rooms and five chasing a player who walks round his room, each running its
// kind's state machine from content with its sight rays and its navigation.
// Compared with the same frame without entities, the difference is the AI's cost.
#include "../level/BenchLevel.h"
#include "ai/EnemyStats.h"
#include "ai/LookDecision.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "ai/WayPoint.h"
#include "platform/core/Asset.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "player/OrviPlayer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

void UseBenchContent() {
    static const std::string root = MakeBenchContent("velmoor-bench-ai", {"materials", "templates", "ai"});
}

// The middle of a ground-floor room (6 x 12 m rooms, ten across, five down).
Vec3 Room(int across, int down) {
    const Vec3 wanted(3.0f + 6.0f * static_cast<float>(across), 0.0f,
                      -(6.0f + 12.0f * static_cast<float>(down)));
    NavMeshHit hit;
    return NavMesh::SamplePosition(wanted, hit, 2.0f, NavMesh::kAllAreas) ? hit.position : wanted;
}

struct AiLevel {
    explicit AiLevel(int entities) {
        UseBenchContent();
        engine = std::make_unique<Engine>();
        engine->AddSystem(std::make_unique<PhysicsSystem>());
        engine->AddSystem(std::make_unique<NavigationSystem>());
        SceneManager::LoadSceneNow("Bench");

        GameObject* body = GameObject::Create("Player");
        body->SetTag("Player");
        body->SetLayer(10);
        body->AddComponent<CapsuleCollider>();
        GameObject* feet = GameObject::Create("Feet", body->transform());
        feet->transform()->SetLocalPosition({0, -0.75f, 0});
        body->AddComponent<orvane::OrviPlayer>()->Pies = feet->transform();
        player = body->transform();
        home = Room(4, 2);
        WalkPlayer(0.0f);

        for (int i = 0; i < entities; ++i) Spawn(i, i % 2 == 1);
        engine->RunFrames(2);
        for (StateController* c : controllers) c->StateDefault();
        engine->RunFrames(40);  // past the re-arm's path reset
        Rearm();
    }

    // Chasers start in the player's room and the next; patrollers walk three rooms each.
    void Spawn(int index, bool chaser) {
        const char* kind = chaser ? "PartyGoer" : "Faceling";
        GameObject* go = GameObject::Create(std::string(kind) + std::to_string(index));
        go->SetLayer(13);
        const Vec3 start = chaser ? Room(4 + index % 2, 2) + Vec3(1.5f, 0, -3.0f + static_cast<float>(index))
                                  : Room(index % 10, index / 2 % 5);
        go->transform()->SetPosition(start);
        GameObject* eyes = GameObject::Create("Eyes", go->transform());
        eyes->transform()->SetLocalPosition({0, 1.6f, 0});
        go->AddComponent<NavMeshAgent>()->speed = 3.0f;
        auto* c = go->AddComponent<StateController>();
        auto state = [&](const char* slot) {
            return AssetDatabase::Load<State>(std::string("ai/states/") + kind + slot);
        };
        c->enemyStats = AssetDatabase::Load<EnemyStats>(std::string("ai/stats/") + kind);
        c->enemyStats->attackRange = -1.0f;  // they chase without ever catching him
        c->eyes = eyes->transform();
        c->myLayerMask = 1 << 13;
        c->StPatrol = state("Patrol");
        c->initialState = state(chaser ? "Chase" : "Patrol");
        c->StChase = state("Chase");
        c->StInvest = state("Invest");
        c->StPose = state("Pose");
        c->StCinema = state("Cinema");
        c->remainState = state("Remain");
        c->mLookDeci = AssetDatabase::Load<LookDecision>(std::string("ai/decisions/") + kind + "Look");
        const Vec3 route[] = {start, Room((index + 3) % 10, (index + 1) % 5),
                              Room((index + 5) % 10, (index + 3) % 5)};
        for (const Vec3& p : route) {
            GameObject* point = GameObject::Create("Point", nullptr);
            point->transform()->SetPosition(p);
            point->AddComponent<WayPoint>()->waitTime = 1.0f;
            c->WayPointBase.push_back(point->transform());
        }
        controllers.push_back(c);
        chasers.push_back(chaser);
    }

    // Round a 2 m circle in his room, once every 8 s.
    void WalkPlayer(float t) {
        const float a = t * 0.785f;
        player->SetPosition(home + Vec3(2.0f * std::cos(a), 0.9f, 2.0f * std::sin(a)));
    }

    // A chaser that lost him is set on him again, as a sight would; a patroller that
    // left its route (the kind's sight flags are shared, so one that sees him makes
    // the others outside their cones chase too) is re-armed.
    void Rearm() {
        for (size_t i = 0; i < controllers.size(); ++i) {
            StateController* c = controllers[i];
            State* state = c->currentState.get();
            if (chasers[i] && (state != c->StChase.get() || !c->playerDetected)) {
                c->TransitionToState(c->StChase.get());
                c->playerDetected = true;
                c->CalculatePath(player->position());
                ++rearms;
            } else if (!chasers[i] && state != c->StPatrol.get() && state != c->StPose.get()) {
                c->StateDefault();
                ++rearms;
            }
        }
    }

    std::unique_ptr<Engine> engine;
    Transform* player = nullptr;
    Vec3 home{0.0f};
    std::vector<StateController*> controllers;
    std::vector<bool> chasers;
    int rearms = 0;
};

void RunFrames(benchmark::State& state, int entities) {
    AiLevel level(entities);
    float t = 0.0f;
    int frames = 0;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        level.WalkPlayer(t);
        level.engine->RunFrames(1);
        if (++frames % 60 == 0) {
            state.PauseTiming();
            level.Rearm();
            state.ResumeTiming();
        }
    }
    int chasing = 0, moving = 0;
    for (StateController* c : level.controllers) {
        chasing += c->currentState.get() == c->StChase.get();
        moving += Vec::Magnitude(c->agent->velocity()) > 0.1f;
    }
    state.counters["chasing_at_end"] = chasing;
    state.counters["moving_at_end"] = moving;
    state.counters["rearms_per_s"] = level.rearms / (static_cast<double>(frames) / 60.0);
}

void BM_AiFrameTenEntities(benchmark::State& state) {
    RunFrames(state, 10);
}
BENCHMARK(BM_AiFrameTenEntities)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_AiFrameNoEntities(benchmark::State& state) {
    RunFrames(state, 0);
}
BENCHMARK(BM_AiFrameNoEntities)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
