// The sight decision: a view cone and rays from the eyes, a touch from behind, the
// vertical limit, the hidden player's layer, and a detection outliving the cone;
// the director hears whether the player can hide (not while he is seen); trigger
// zones on any layer hide nobody.
#include "AiWorld.h"
#include "ai/GestorIA.h"
#include "ai/LookDecision.h"
#include "ai/PointAction.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace platform;

namespace {

constexpr int kIgnoreRaycast = 2;

class SightTest : public velmoor_test::AiWorld {
protected:
    void SetUp() override {
        director = GameObject::Create("Director")->AddComponent<GestorIA>();
        Bake();
        PlayerAt({0, 0, -12});
        stats->walkSpeed = 0.0f;  // it stands where it is put
        look = Asset<LookDecision>("test/decisions/Look");
        look->myLayerMask = (1 << 13) | (1 << kIgnoreRaycast);
        patrol->transitions = {When(look, chase)};
        chase->transitions = {When(look, remain, patrol)};
        Entity({0, 0, 0}, 0.0f, {{0, 0, 0}, {0, 0, 1}});
        entity->angularSpeed = 0.0f;  // it faces where the test turns it
        entity->mLookDeci = look;
        Frames(1);
        entity->StateDefault();
        Frames(1);
    }
    bool Chasing() const { return entity->currentState.get() == chase; }
    void Settle(const Vec3& feet) {
        PlayerAt(feet);
        Frames(3);
    }
    LookDecision* look = nullptr;
    GestorIA* director = nullptr;
};

TEST_F(SightTest, APlayerInTheConeIsSeenAndWhereHisFeetWereIsKept) {
    Settle({1, 0, 6});
    EXPECT_TRUE(Chasing());
    EXPECT_TRUE(entity->playerDetected);
    // The body ray leaves the eyes parallel to the line from the root, so over
    // the player's head at this distance: the feet saw him.
    EXPECT_TRUE(look->seeFoot);
    EXPECT_FALSE(look->seeHead);
    EXPECT_LT(Vec::Distance(entity->lstPointSee, rig->feet->position()), 0.01f);
    EXPECT_FALSE(director->mePuedoEsconde) << "seen, he cannot hide";
}

struct Ledge {
    float top;
    bool seen;
};

class SightLedgeTest : public SightTest, public ::testing::WithParamInterface<Ledge> {};

TEST_P(SightLedgeTest, APlayerMoreThanThreePointTwoAboveIsNeverSeen) {
    const Ledge ledge = GetParam();
    // A ledge the rays pass through, so only the height decides.
    GameObject* block = Wall("Ledge", {0, ledge.top / 2, 5}, {2, ledge.top, 2});
    block->SetLayer(kIgnoreRaycast);
    Settle({0, ledge.top, 5});
    const float height = rig->player->transform()->position().y - entity->transform()->position().y;
    ASSERT_EQ(height > 3.2f, !ledge.seen) << "the body stands at " << height;
    EXPECT_EQ(Chasing(), ledge.seen);
}

INSTANTIATE_TEST_SUITE_P(Heights, SightLedgeTest, ::testing::Values(Ledge{2.1f, true}, Ledge{2.5f, false}));

TEST_F(SightTest, ATouchFromBehindIsFeltAndTheEntityTurnsToIt) {
    Settle({0.3f, 0, -1.5f});
    EXPECT_TRUE(Chasing());
    EXPECT_LT(entity->transform()->forward().z, -0.5f) << "faces the one who touched it";
}

TEST_F(SightTest, NoTouchIsFeltRightAfterAChaseWasGivenUp) {
    entity->havePath = true;
    Settle({0.3f, 0, -1.5f});
    EXPECT_FALSE(Chasing());
    EXPECT_GT(entity->transform()->forward().z, 0.99f);
}

TEST_F(SightTest, AHiddenPlayerIsNeverSeenInFrontOrBehind) {
    rig->player->SetLayer(0);
    for (const Vec3& feet : {Vec3(0, 0, 5), Vec3(0, 0, -1.5f)}) {
        Settle(feet);
        EXPECT_FALSE(Chasing());
        EXPECT_FALSE(entity->playerDetected);
        EXPECT_TRUE(director->mePuedoEsconde);
    }
}

TEST_F(SightTest, ADetectionOutlivesTheConeButEndsAtOnceWhenBlockedInIt) {
    Settle({0, 0, 6});
    ASSERT_TRUE(Chasing());
    Settle({8, 0, 0.5f});  // off to the side, out of the cone
    EXPECT_TRUE(Chasing()) << "still detected from before";
    EXPECT_FALSE(director->mePuedoEsconde);
    Settle({0, 0, 6});
    ASSERT_TRUE(Chasing());
    GameObject* screen = GameObject::Create("Screen");
    screen->transform()->SetPosition({0, 1.5f, 3});
    screen->AddComponent<BoxCollider>()->size = {6, 3, 0.2f};
    Frames(1);
    EXPECT_FALSE(Chasing()) << "both rays lost inside the cone";
    EXPECT_FALSE(entity->playerDetected);
    EXPECT_TRUE(director->mePuedoEsconde) << "lost, he can hide again";
}

TEST_F(SightTest, APlayerStandingInATriggerZoneIsSeenByEverySightRay) {
    GameObject* zone = GameObject::Create("HintZone");  // on the default layer, as levels place them
    zone->transform()->SetPosition({0, 1.5f, 6});
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = {4, 3, 4};
    box->isTrigger = true;
    auto* point = Asset<PointAction>("test/actions/Point");
    point->myLayerMask = look->myLayerMask;
    Settle({0, 0, 6});
    EXPECT_TRUE(Chasing()) << "the sight decision sees him";
    entity->playerDetected = false;
    point->Act(*entity);
    EXPECT_TRUE(entity->playerDetected) << "and so does the point action";
    entity->CanSeeTarget();
    EXPECT_TRUE(entity->canLookPlayer) << "and the line-of-sight check";
}

TEST_F(SightTest, TheFlagsLiveOnTheSharedAssetAndAResetClearsThem) {
    Settle({0, 0, 6});
    ASSERT_TRUE(look->seeFoot);
    StateController* first = entity;
    Entity({5, 0, 10}, 180.0f, {{5, 0, 10}, {5, 0, 11}});
    entity->mLookDeci = look;
    Frames(1);
    entity->StateDefault();  // the second entity's re-arm clears the first one's sight
    EXPECT_FALSE(look->seeHead);
    EXPECT_FALSE(look->seeFoot);
    EXPECT_TRUE(first->playerDetected);
}

}  // namespace
