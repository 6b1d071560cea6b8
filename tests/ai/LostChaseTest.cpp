// A chaser that loses sight of the player walks on to where it was headed and gives
// up where that walk ends, even short of the last seen point: an entity the level
// placed goes back to its round, the director's own vanishes.
#include "AiWorld.h"
#include "ai/ChaseAction.h"
#include "ai/GestorIA.h"
#include "ai/PointAction.h"
#include "ai/WaitDecision.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

struct Chaser {
    const char* name;
    float stoppingDistance;  // beyond the give-up distance it halts short of the point
    bool spawnedByDirector;
};

class LostChaseTest : public velmoor_test::AiWorld, public ::testing::WithParamInterface<Chaser> {
protected:
    // A screen wall north of the floor's middle, x = 2..8 at z = 7.5: a player
    // behind it is out of sight.
    void SetUp() override {
        Wall("Screen", {5, 1.5f, 7.5f}, {6, 3, 0.4f});
        Bake();
        PlayerAt({0, 0, 6});
        stats->walkSpeed = 3.0f;
        auto* point = Asset<PointAction>("test/actions/Point");
        point->myLayerMask = (1 << 13) | (1 << 2);
        chase->actions = {point, Asset<ChaseAction>("test/actions/Chase")};
        pose->transitions = {When(Asset<WaitDecision>("test/decisions/PoseOver"), patrol)};
        Entity({0, 0, -6}, 0.0f, {{0, 0, -6}, {-4, 0, -8}});
        agent->stoppingDistance = GetParam().stoppingDistance;
        if (GetParam().spawnedByDirector) {
            director = GameObject::Create("Director")->AddComponent<GestorIA>();
            director->dropped = true;
            director->clone = entity->gameObject();
            director->Controllers = entity;
        }
        Frames(1);
        entity->StateDefault();
        Frames(40);  // past the re-arm's path reset
    }
    // He is seen where he stands; the chase heads there, as the sight decision sends it.
    void Spot() {
        entity->CalculatePath(rig->feet->position());
        entity->TransitionToState(chase);
        Frames(1);
        ASSERT_TRUE(entity->playerDetected);
    }
    GestorIA* director = nullptr;
};

TEST_P(LostChaseTest, APlayerLostShortOfTheLastSeenPointEndsTheChaseWhereTheWalkEnds) {
    Spot();  // headed for (0, 0, 6)
    Frames(30);
    PlayerAt({4, 0, 6});  // still in sight: only the last seen point follows him
    Frames(2);
    PlayerAt({4, 0, 9});  // behind the screen
    Frames(2);
    ASSERT_FALSE(entity->playerDetected);
    ASSERT_EQ(entity->currentState.get(), chase);

    for (int i = 0; i < 60 * 10 && entity->currentState.get() == chase; ++i) Frames(1);
    ASSERT_NE(entity->currentState.get(), chase)
        << "still chasing from " << Vec::Distance(entity->transform()->position(), {4, 0, 6})
        << " m off the last seen point";
    EXPECT_TRUE(log.Contains("perdido player y distance15"));
    EXPECT_LT(Vec::Distance(entity->transform()->position(), {0, 0, 6}), GetParam().stoppingDistance + 0.3f)
        << "it gave up where it was headed when it lost him, 4 m short of the last seen point";
    EXPECT_FALSE(entity->atacando);

    if (GetParam().spawnedByDirector) {
        EXPECT_EQ(entity->currentState.get(), cinema);
        EXPECT_FALSE(entity->gameObject()->activeSelf()) << "the director's entity vanishes";
        return;
    }
    EXPECT_EQ(entity->currentState.get(), pose);
    EXPECT_EQ(entity->waitInPose, 2.0f);
    Frames(60 * 2 + 5);
    EXPECT_EQ(entity->currentState.get(), patrol) << "back to its round after the pose";
}

INSTANTIATE_TEST_SUITE_P(Chasers, LostChaseTest,
                         ::testing::Values(Chaser{"PlacedByTheLevel", 0.2f, false},
                                           Chaser{"HaltingShortOfThePoint", 1.6f, false},
                                           Chaser{"SpawnedByTheDirector", 0.2f, true}),
                         [](const ::testing::TestParamInfo<Chaser>& chaser) {
                             return std::string(chaser.param.name);
                         });

}  // namespace
