// Ray casts and the character body on the benchmark level, and Bullet's stock
// kinematic character controller on the same level for comparison.
#include "BenchLevel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <random>
#include <vector>

using namespace platform;
using namespace velmoor_bench;

namespace {

constexpr float kStep = 0.02f;  // one physics step
constexpr float kWalkSpeed = 2.4f;

// Parallel arrays: origins[i] belongs with directions[i], so both must be filled together.
struct Rays {
    std::vector<Vec3> origins, directions;
};

// From eye height anywhere in the rooms, looking about (a little up or down).
const Rays& EyeRays() {
    static const Rays rays = [] {
        Rays r;
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> room(0, kRooms - 1);
        // Offsets of up to 2.6 m stay inside the wall faces at 2.9 m, and furniture is at most 1.2
        // m high, so an eye at 1.6 m does not start inside a box.
        std::uniform_real_distribution<float> offset(-2.6f, 2.6f), angle(0.0f, 2.0f * Mathf::PI),
            tilt(-0.3f, 0.3f);
        for (int i = 0; i < 4096; ++i) {
            r.origins.push_back(RoomCentre(room(rng), room(rng)) + Vec3(offset(rng), 1.6f, offset(rng)));
            const float a = angle(rng);
            r.directions.push_back(Vec::Normalized(Vec3(std::sin(a), tilt(rng), std::cos(a))));
        }
        return r;
    }();
    return rays;
}

// Shared body of the two ray benchmarks. Level and rays are made before the timed loop, so
// building them is not measured. hit_share tells how many rays met something within the length; if
// it changes, the work has changed and the times no longer compare directly.
void CastRays(benchmark::State& state, float length) {
    BenchEngine();
    const Rays& rays = EyeRays();
    size_t i = 0, hits = 0, casts = 0;
    RaycastHit hit;
    for (auto _ : state) {
        hits += Physics::Raycast(rays.origins[i], rays.directions[i], hit, length);
        benchmark::DoNotOptimize(hit);
        // Wraps from 4095 to 0, which a mask can do because 4096 is a power of two. The ray count
        // in EyeRays and this mask must change together.
        i = (i + 1) & 4095;
        ++casts;
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(casts);
}

void BM_LookRay2m(benchmark::State& state) {
    CastRays(state, 2.0f);
}
void BM_SightRay20m(benchmark::State& state) {
    CastRays(state, 20.0f);
}
BENCHMARK(BM_LookRay2m);
BENCHMARK(BM_SightRay20m);

// A walker that wanders the rooms: a new heading every two seconds, pressed to the
// floor while grounded and falling otherwise, as the player's controller walks.
struct Wander {
    // The fixed seed gives each new Wander the same series of headings.
    std::mt19937 rng{5};
    std::uniform_real_distribution<float> angle{0.0f, 2.0f * Mathf::PI};
    Vec3 heading{0, 0, 1};
    float fall = 0.0f;
    int steps = 0;
    // Returns the displacement for one step, not a velocity: 2.4 * 0.02 = 0.048 m forward and,
    // when grounded, 10 * 0.02 = 0.2 m down. Off the floor, fall drops by 9.81 * 2 * 0.02, about
    // 0.39 m/s per step, going on from the -10 of the last grounded step.
    Vec3 Next(bool grounded) {
        // 100 steps of 0.02 s make the two seconds. The count starts at 0, so the first call
        // already replaces the initial heading.
        if (steps++ % 100 == 0) {
            const float a = angle(rng);
            heading = Vec3(std::sin(a), 0.0f, std::cos(a));
        }
        fall = grounded ? -10.0f : fall - 9.81f * 2.0f * kStep;
        return (heading * kWalkSpeed + Vec3(0, fall, 0)) * kStep;
    }
};

// The body is static and lives in the shared engine, so a repeated call goes on from where it last
// stood, while the Wander starts afresh.
void BM_CharacterMove(benchmark::State& state) {
    BenchEngine();
    static CharacterController* body = [] {
        GameObject* g = GameObject::Create("Player");
        g->transform()->SetPosition(RoomCentre(4, 4) + Vec3(0, 1.0f, 0));
        auto* c = g->AddComponent<CharacterController>();
        c->height = 1.8f;
        c->radius = 0.3f;
        c->stepOffset = 0.4f;
        return c;
    }();
    Wander wander;
    int grounded = 0, moves = 0;
    for (auto _ : state) {
        const CollisionFlags flags = body->Move(wander.Next(body->isGrounded()));
        grounded += HasFlags(flags, CollisionFlags::Below);
        ++moves;
    }
    // The max keeps the division valid when no move was made.
    state.counters["grounded_share"] = static_cast<double>(grounded) / std::max(moves, 1);
    const Vec3 p = body->transform()->position();
    // 1 when the body ended within the outer bounds and above 0.5 m, otherwise 0, which tells that
    // the walk left the level or sank.
    state.counters["inside_level"] =
        p.x > 0 && p.x < kRoom * kRooms && p.z > 0 && p.z < kRoom * kRooms && p.y > 0.5f;
}
BENCHMARK(BM_CharacterMove);

// The same level in a plain Bullet world, walked by btKinematicCharacterController.
struct StockWorld {
    // Member order matters: the world points to the four members above it, and destruction runs in
    // reverse, so they outlive it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btGhostPairCallback ghostPairs;
    // Bullet keeps raw pointers to shapes and objects; behind unique_ptr they hold their addresses
    // while the vectors grow.
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    btPairCachingGhostObject ghost;
    // Bullet takes the radius and the length between the cap centres: 1.2 + 2 * 0.3 = 1.8 m, the
    // height of the other body.
    btCapsuleShape capsule{0.3f, 1.2f};
    std::unique_ptr<btKinematicCharacterController> controller;

    StockWorld() {
        // Without this callback the ghost collects no overlapping objects, and the controller
        // would meet neither walls nor floor.
        broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
        for (const BenchBox& box : BenchBoxes()) {
            // Bullet boxes take half extents, while BenchBox holds full sizes.
            shapes.push_back(
                std::make_unique<btBoxShape>(btVector3(box.size.x, box.size.y, box.size.z) * 0.5f));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shapes.back().get());
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                             btVector3(box.centre.x, box.centre.y, box.centre.z)));
            // The XOR clears the static bit from the mask, so level boxes are not paired with one
            // another.
            world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            objects.push_back(std::move(o));
        }
        const Vec3 start = RoomCentre(4, 4) + Vec3(0, 1.0f, 0);
        ghost.setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(start.x, start.y, start.z)));
        ghost.setCollisionShape(&capsule);
        ghost.setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
        controller =
            std::make_unique<btKinematicCharacterController>(&ghost, &capsule, 0.4f, btVector3(0, 1, 0));
        world.addCollisionObject(&ghost, btBroadphaseProxy::CharacterFilter,
                                 btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
        world.addAction(controller.get());
    }
    ~StockWorld() {
        // Controller, ghost and boxes are declared after the world and so destroyed before it;
        // they are taken out here while they still exist.
        world.removeAction(controller.get());
        world.removeCollisionObject(&ghost);
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
};

void BM_StockKinematicControllerStep(benchmark::State& state) {
    static StockWorld stock;
    Wander wander;
    for (auto _ : state) {
        // Only the horizontal part is used, as the controller does its own falling, so the
        // grounded argument has no effect on the walk. setWalkDirection expects a displacement per
        // step, which is what Next returns.
        const Vec3 m = wander.Next(true);
        stock.controller->setWalkDirection(btVector3(m.x, 0.0f, m.z));
        // With zero substeps Bullet makes one step of exactly kStep instead of dividing the time
        // into its fixed 1/60 s steps.
        stock.world.stepSimulation(kStep, 0);
    }
}
BENCHMARK(BM_StockKinematicControllerStep);

// A whole headless frame of one physics step on the level (nothing else moving).
void BM_FrameOfOneStep(benchmark::State& state) {
    // Fetched before the loop so that building and baking the level on a first call stay out of
    // the timing. Objects added by benchmarks that ran earlier are part of these frames too.
    Engine& engine = BenchEngine();
    for (auto _ : state) engine.RunFrame(kStep);
}
BENCHMARK(BM_FrameOfOneStep);

}  // namespace
