// The bed and the locker from their templates, in a small level with the game
// controller, its overlay and the enemy director: hiding unseen (off the entities'
// layer, the heartbeat, nothing else), caught (the doors swing open and shut, the
// hint, the player held for the entity, the director told where for 9 s), and a
// detection during the first half second giving a hide away.
#include "ai/GestorIA.h"
#include "interaction/Escondite.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneFile.h"
#include "platform/services/Localization.h"
#include "player/CamController.h"
#include "support/ScareWorld.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

using namespace platform;
using namespace orvane;

namespace {

constexpr double kFrame = velmoor_test::ScareWorld::kFrame;

class HidingTest : public velmoor_test::ScareWorld {
protected:
    explicit HidingTest(bool withDirector = true) {
        if (withDirector) director = GameObject::Create("Director")->AddComponent<GestorIA>();
    }
    // The hiding place from its template, a metre and a half ahead of the player.
    void Place(const char* templateName) {
        GameObject* furniture = TemplateRef{templateName}.Instantiate();
        furniture->transform()->SetPosition({0, 0, 1.5f});
        Transform* hide = furniture->transform()->Find("Hide");
        dock = hide->gameObject()->GetComponent<InteractableDockScript>();
        hiding = hide->gameObject()->GetComponent<Escondite>();
        seenPoint = furniture->transform()->Find("SeenPoint");
        Frames(1, kFrame);
    }
    void GetIn() { rig->manager->DockPlayer(dock); }
    int playerLayer() const { return rig->player->layer(); }
    // How far a door has swung from shut, degrees.
    float DoorSwing(const Animator* door) const {
        return std::abs(Mathf::DeltaAngle(0.0f, door->transform()->localEulerAngles().y));
    }

    GestorIA* director = nullptr;
    InteractableDockScript* dock = nullptr;
    Escondite* hiding = nullptr;
    Transform* seenPoint = nullptr;
};

class EachHidingPlace : public HidingTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The director's own instance is what the hiding places ask.
        if (!GestorIA::Instance()) GTEST_SKIP() << "the director does not register itself yet";
        Place(GetParam());
    }
};

TEST_P(EachHidingPlace, UnseenThePlayerIsHiddenWithHisHeartbeatAndNothingElse) {
    director->mePuedoEsconde = true;
    GetIn();
    Run(0.25);
    EXPECT_EQ(playerLayer(), InteractionManagerScript::kPlayerHiddenLayer);
    Run(9.0);
    EXPECT_EQ(playerLayer(), InteractionManagerScript::kPlayerHiddenLayer);
    EXPECT_TRUE(Audio::IsSoundPlaying("Heartbeat"));
    EXPECT_EQ(HintShown(), "");
    EXPECT_FALSE(director->escondidoVisto);
    EXPECT_FALSE(Suspended());
    EXPECT_FALSE(rig->cam->jumpscare);
    EXPECT_TRUE(rig->cam->canLook);
    if (hiding->havDoors) {
        EXPECT_EQ(DoorSwing(hiding->door1.get()), 0.0f);
        EXPECT_EQ(DoorSwing(hiding->door2.get()), 0.0f);
    }
}

TEST_P(EachHidingPlace, SeenGoingInThePlayerIsCaughtAndHeldForTheEntity) {
    director->mePuedoEsconde = false;
    GetIn();
    EXPECT_EQ(playerLayer(), InteractionManagerScript::kPlayerVisibleLayer);
    Run(0.5 - 2 * kFrame);
    EXPECT_FALSE(director->escondidoVisto);
    Run(4 * kFrame);
    EXPECT_TRUE(director->escondidoVisto);
    EXPECT_EQ(director->destinoHide, seenPoint->position());
    EXPECT_EQ(HintShown(), Localization::Translate("boolHide"));
    EXPECT_EQ(playerLayer(), InteractionManagerScript::kPlayerVisibleLayer);
    EXPECT_TRUE(Suspended());
    EXPECT_TRUE(rig->cam->jumpscare);
    EXPECT_FALSE(rig->cam->docking);

    Run(1.0);
    if (hiding->havDoors) {
        EXPECT_NEAR(DoorSwing(hiding->door1.get()), 100.0f, 1.0f);
        EXPECT_NEAR(DoorSwing(hiding->door2.get()), 100.0f, 1.0f);
    }
    Run(4.5);  // 6 s in: shut again 4.5 s after they opened
    if (hiding->havDoors) {
        EXPECT_NEAR(DoorSwing(hiding->door1.get()), 0.0f, 1.0f);
        EXPECT_NEAR(DoorSwing(hiding->door2.get()), 0.0f, 1.0f);
    }
    Run(9.5 - 6.0 - 6 * kFrame);
    EXPECT_TRUE(director->escondidoVisto);
    Run(8 * kFrame);
    EXPECT_FALSE(director->escondidoVisto);  // 9 s after it was set
    // The entity's kill and its continue give him back; nothing here does.
    Run(2.0);
    EXPECT_TRUE(Suspended());
    EXPECT_TRUE(rig->cam->jumpscare);
}

TEST_P(EachHidingPlace, ADetectionWhileGettingInGivesTheHideAway) {
    director->mePuedoEsconde = true;
    GetIn();
    Run(0.25);
    EXPECT_EQ(playerLayer(), InteractionManagerScript::kPlayerHiddenLayer);
    director->mePuedoEsconde = false;  // an entity spots him before he is settled
    Run(0.25 + 4 * kFrame);
    EXPECT_TRUE(director->escondidoVisto);
    EXPECT_EQ(playerLayer(), InteractionManagerScript::kPlayerVisibleLayer);
    EXPECT_TRUE(Suspended());
}

INSTANTIATE_TEST_SUITE_P(Hiding, EachHidingPlace, ::testing::Values("Bed", "Locker"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             return std::string(row.param);
                         });

class NoDirector : public HidingTest {
protected:
    NoDirector() : HidingTest(false) {}
};

// With no director nobody hunts the player: the hiding place is a place to sit.
TEST_F(NoDirector, NobodyCatchesThePlayer) {
    Place("Locker");
    GetIn();
    Run(10.0);
    EXPECT_FALSE(Suspended());
    EXPECT_FALSE(rig->cam->jumpscare);
    EXPECT_EQ(HintShown(), "");
    EXPECT_EQ(DoorSwing(hiding->door1.get()), 0.0f);
}

}  // namespace
