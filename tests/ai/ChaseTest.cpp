// Chasing across a wall with two doorways: a room door swinging open across the
// near one sends the chaser round by the far one; with both ways shut it gives up.
// Losing him at his last seen point ends the chase too.
// And walking to a point of interest.
#include "AiWorld.h"
#include "ai/ChaseAction.h"
#include "ai/InvesAction.h"
#include "interaction/Puerta.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::StartsWith;

namespace {

class ChaseTest : public velmoor_test::AiWorld {
protected:
    // The wall along z = 0 has doorways at x = 1..2 (near) and x = 8..10 (far).
    void SetUp() override {
        Wall("WallWest", {-7, 1.5f, 0}, {16, 3, 0.4f});
        Wall("WallMiddle", {5, 1.5f, 0}, {6, 3, 0.4f});
        Wall("WallEast", {12.5f, 1.5f, 0}, {5, 3, 0.4f});
        Bake();
        PlayerAt({1.5f, 0, 6});
        stats->walkSpeed = 3.0f;
        chase->actions = {Asset<ChaseAction>("test/actions/Chase")};
        invest->actions = {Asset<InvesAction>("test/actions/Investigate")};
        Entity({1.5f, 0, -6}, 0.0f, {{1.5f, 0, -6}, {-4, 0, -8}});
        entity->initialState = pose;
        Frames(1);
        entity->StateDefault();
        Frames(40);  // past the re-arm's path reset
    }
    // What the sight decision does on seeing him.
    void Spot() {
        entity->playerDetected = true;
        entity->lstPointSee = rig->feet->position();
        entity->CalculatePath(rig->feet->position());
        entity->TransitionToState(chase);
    }
    // A room door on the far side of the near doorway, hinged at its east jamb and
    // standing shut against the wall's end, out of the way; open, its leaf lies
    // across the doorway's mouth and carves the mesh.
    Puerta* RoomDoor() {
        GameObject* leaf = GameObject::Create("Door");
        leaf->SetTag("Puerta");
        leaf->transform()->SetPositionAndRotation({2, 0, 0.3f}, Rotation::Euler(0, -90, 0));
        auto* box = leaf->AddComponent<BoxCollider>();
        box->center = {0.45f, 1.025f, 0};
        box->size = {0.9f, 2.05f, 0.06f};
        auto* obstacle = leaf->AddComponent<NavMeshObstacle>();
        obstacle->center = box->center;
        obstacle->size = {0.9f, 2.05f, 0.1f};
        obstacle->SetEnabled(false);
        auto* door = leaf->AddComponent<Puerta>();
        door->duration = 0.5f;
        return door;
    }
    // A leaf standing open across the middle of a doorway, carving the mesh.
    void DoorAcross(float x) {
        GameObject* door = GameObject::Create("Door");
        door->transform()->SetPosition({x, 1, 0});
        auto* obstacle = door->AddComponent<NavMeshObstacle>();
        obstacle->size = {2.2f, 2, 0.6f};
        obstacle->carving = true;
    }
};

TEST_F(ChaseTest, ADoorOpeningAcrossTheWayIsWalkedRoundByTheOtherDoorway) {
    Puerta* door = RoomDoor();
    Spot();
    Frames(20);
    ASSERT_LT(entity->transform()->position().z, -2.0f) << "still on its side";
    ASSERT_LT(agent->steeringTarget().x, 2.5f) << "heading for the near doorway";
    GameObject* opener = GameObject::Create("Opener");
    opener->transform()->SetPosition({3, 0, 1.5f});
    door->DoorEnemy(opener->transform());  // someone beyond opens it, swinging it away
    Frames(40);
    ASSERT_FALSE(door->isClosed);
    ASSERT_LT(door->transform()->forward().z, -0.9f) << "its leaf lies along the wall, across the mouth";
    bool crossedAtTheDoor = false, crossedFar = false;
    Vec3 last = entity->transform()->position();
    for (int i = 0; i < 60 * 15 && !entity->golpeando; ++i) {
        Frames(1);
        const Vec3 p = entity->transform()->position();
        if ((last.z < 0) != (p.z < 0)) (p.x < 5 ? crossedAtTheDoor : crossedFar) = true;
        last = p;
    }
    EXPECT_FALSE(crossedAtTheDoor);
    EXPECT_TRUE(crossedFar);
    EXPECT_TRUE(entity->atacando) << "reached attack range";
    EXPECT_TRUE(entity->golpeando) << "and the kill began";
    EXPECT_EQ(entity->currentState.get(), cinema);
}

TEST_F(ChaseTest, WithEveryWayShutTheChaseIsGivenUpAndTouchesAreIgnoredForFiveSeconds) {
    DoorAcross(1.5f);
    DoorAcross(9);
    Frames(2);
    Spot();
    Frames(3);
    EXPECT_TRUE(log.Contains("perdido partial y"));
    EXPECT_TRUE(log.Contains("PasamosFalse"));
    EXPECT_EQ(entity->currentState.get(), pose);
    EXPECT_FALSE(entity->playerDetected);
    EXPECT_TRUE(entity->havePath);
    EXPECT_EQ(entity->waitInPose, 2.0f);
    Frames(60 * 5);
    EXPECT_FALSE(entity->havePath);
}

TEST_F(ChaseTest, AtTheLastSeenPointWithoutSightTheChaserGivesUpAtOnceAndPoses) {
    Spot();
    Frames(2);
    entity->playerDetected = false;
    entity->lstPointSee = entity->transform()->position() + Vec3(0.5f, 0, 0);
    Frames(1);
    EXPECT_TRUE(log.Contains("perdido player y distance15"));
    EXPECT_EQ(entity->currentState.get(), pose);
    EXPECT_EQ(entity->waitInPose, 2.0f);
}

TEST_F(ChaseTest, AReachablePointOfInterestEndsInAFourSecondPoseAndAnUnreachableOneInPatrol) {
    GameObject* noise = GameObject::Create("Noise");
    noise->transform()->SetPosition({-3, 0, -3});
    entity->TransitionToState(patrol);  // walking its route, as noises find it
    entity->Investiga(noise->transform());
    EXPECT_EQ(entity->currentState.get(), invest);
    EXPECT_THAT(log.Messages(), Contains(AllOf(StartsWith("·y nos queda"),
                                               EndsWith("cual es Noisedestino (-3.00, 0.00, -3.00)"))));
    for (int i = 0; i < 60 * 5 && entity->currentState.get() == invest; ++i) Frames(1);
    EXPECT_EQ(entity->currentState.get(), pose);
    EXPECT_EQ(entity->waitInPose, 4.0f);
    EXPECT_LT(Vec::Distance(entity->transform()->position(), {-3, 0, -3}), 0.7f);

    DoorAcross(1.5f);
    DoorAcross(9);
    Frames(2);
    noise->transform()->SetPosition({1, 0, 6});
    entity->Investiga(noise->transform());
    Frames(3);
    EXPECT_EQ(entity->currentState.get(), patrol);
}

}  // namespace
