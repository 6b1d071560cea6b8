/*
 * Builds the world in which the entity tests run: the constructor installs the systems headless,
 * lays the floor and creates the stats and the empty states. A test then adds its walls, calls
 * Bake, and places the entity and the player. The states are shared through the fixture's
 * pointers, so a test can fill in their behaviour before or after Entity wires them into the
 * machine's slots. The entity and agent fields name the one created last.
 */
#include "AiWorld.h"

#include "ai/AnimController.h"
#include "ai/LookAt.h"
#include "ai/WayPoint.h"
#include "platform/anim/Animator.h"
#include "platform/app/Runner.h"
#include "platform/core/RunOptions.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "scares/JumpScare.h"

#include <gtest/gtest.h>

namespace velmoor_test {

using namespace platform;

AiWorld::AiWorld() {
    Runner::LoadProject();  // the layer names
    RunOptions headless;
    headless.headless = true;
    SystemRegistry::InstallAll(*engine, headless);
    nav = engine->GetSystem<NavigationSystem>();
    nav->useCache = false;
    // Centred at -0.5 and 1 high, the box has its top at y = 0, so feet placed at y = 0 stand on
    // it; x and z run from -15 to 15.
    Wall("Floor", {0, -0.5f, 0}, {30, 1, 30});

    stats = Asset<EnemyStats>("test/stats/Entity");
    stats->lookRange = 15;
    stats->attackRange = 1.0f;
    patrol = Asset<State>("test/states/Patrol");
    chase = Asset<State>("test/states/Chase");
    invest = Asset<State>("test/states/Invest");
    pose = Asset<State>("test/states/Pose");
    cinema = Asset<State>("test/states/Cinema");
    remain = Asset<State>("test/states/Remain");
}

GameObject* AiWorld::Wall(const std::string& name, const Vec3& centre, const Vec3& size) {
    GameObject* wall = GameObject::Create(name);
    wall->SetStatic(true);
    wall->transform()->SetPosition(centre);
    wall->AddComponent<BoxCollider>()->size = size;
    return wall;
}

void AiWorld::Bake() {
    Scene* scene = SceneManager::GetActiveScene();
    // An agent of radius 0.3 keeps that distance from walls on either side, so a gap has to be
    // wider than 0.6 for the mesh to pass through it.
    scene->settings()["navigation"] = {{"cellSize", 0.1},
                                       {"agents", {{{"id", 0}, {"radius", 0.3}, {"height", 1.8}}}}};
    ASSERT_TRUE(nav->Bake(*scene).built);
}

Transition AiWorld::When(Decision* decision, State* to, State* otherwise) const {
    return Transition{decision, to, otherwise ? otherwise : remain};
}

StateController* AiWorld::Entity(const Vec3& at, float yaw, const std::vector<Vec3>& route) {
    GameObject* staging = GameObject::Create("Staging");
    // The body is put together under an inactive parent so that its components do not wake while
    // their fields are still empty.
    staging->SetActive(false);
    GameObject* body = GameObject::Create("Entity", staging->transform());
    body->SetLayer(13);
    body->transform()->SetPosition(at);
    body->transform()->SetRotation(Rotation::Euler(0.0f, yaw, 0.0f));
    GameObject* eyes = GameObject::Create("Eyes", body->transform());
    eyes->transform()->SetLocalPosition({0, 1.6f, 0});
    GameObject* waist = GameObject::Create("Cintura", body->transform());
    waist->transform()->SetLocalPosition({0, 1.0f, 0});

    agent = body->AddComponent<NavMeshAgent>();
    agent->acceleration = 50.0f;
    body->AddComponent<Animator>();
    body->AddComponent<AnimController>();
    body->AddComponent<JumpScare>();
    body->AddComponent<LookAt>();
    entity = body->AddComponent<StateController>();
    entity->enemyStats = stats;
    entity->eyes = eyes->transform();
    entity->cintura = waist->transform();
    // The mask is the bit of the layer given to the body above; change the two together.
    entity->myLayerMask = 1 << 13;
    entity->initialState = patrol;
    entity->remainState = remain;
    entity->StPatrol = patrol;
    entity->StChase = chase;
    entity->StInvest = invest;
    entity->StPose = pose;
    entity->StCinema = cinema;
    for (size_t i = 0; i < route.size(); ++i) {
        // The points are created at the scene's root, not under the body, so they stay put while
        // the entity walks.
        GameObject* point = GameObject::Create("Point" + std::to_string(i));
        point->transform()->SetPosition(route[i]);
        point->AddComponent<WayPoint>();
        entity->WayPointBase.push_back(point->transform());
    }
    // Leaving the inactive parent makes the body active, and its components wake with every slot
    // and the route filled in. The parent was never moved, so the body keeps its pose. This has to
    // come before the parent is destroyed, which would take its children with it.
    body->transform()->SetParent(nullptr);
    Destroy(staging);
    return entity;
}

void AiWorld::PlayerAt(const Vec3& feet, float yaw) {
    // The first call builds the rig with position and yaw; later calls only move the feet, and
    // their yaw is not used.
    if (!rig) {
        PlayerRig::Options options;
        options.feet = feet;
        options.yaw = yaw;
        options.cameraFollows = false;
        rig = std::make_unique<PlayerRig>(options);
    } else {
        rig->PlaceFeetAt(feet);
    }
}

}  // namespace velmoor_test
