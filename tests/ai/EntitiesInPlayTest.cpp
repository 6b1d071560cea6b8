// The entities as they are played, from the scene files: on the test ground the
// Smiler, armed by the director on its route, patrols, sees the player, chases him
// through a room door and kills him (the jump scare, the death, the continue
// offer, once), and a player hidden in the locker while nothing tracks him stays
// unseen however close it comes. The first level's Faceling walks its round.
#include "ai/State.h"
#include "ai/StateController.h"
#include "game_flow/MenuHUD.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/app/Runner.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

using namespace platform;

namespace {

class EntitiesInPlay : public velmoor_test::EngineTest {
protected:
    // The scene loaded and its entity armed: the level start arms the director's
    // entity after the game controller's fade.
    StateController* Load(const char* scene, const char* entity) {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        EXPECT_EQ(SceneManager::LoadSceneNow(scene), "");
        Frames(1);
        GameObject* body = GameObject::Find(entity);
        StateController* brain = body ? body->GetComponent<StateController>() : nullptr;
        for (int frame = 0; brain && frame < 60 * 10 && !brain->aiActive; ++frame) Frames(1);
        return brain;
    }
};

TEST_F(EntitiesInPlay, TheFirstLevelsFacelingWalksItsRound) {
    StateController* faceling = Load("Nivel1", "Faceling");
    ASSERT_NE(faceling, nullptr);
    ASSERT_TRUE(faceling->aiActive);
    const Vec3 spawn = faceling->transform()->position();
    float walked = 0;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Frames(1);
        walked = std::max(walked, Vec::Distance(spawn, faceling->transform()->position()));
    }
    EXPECT_GT(walked, 2.0f);
    EXPECT_FALSE(faceling->playerDetected) << "the player at the start is out of its sight";
    EXPECT_NE(faceling->currentState.get(), AssetDatabase::Load<State>("ai/states/FacelingChase"));
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
}

class AiTestScene : public EntitiesInPlay {
protected:
    void SetUp() override {
        smiler = Load("AiTest", "Smiler");
        ASSERT_NE(smiler, nullptr);
        player = orvane::OrviPlayer::Instance();
        ASSERT_NE(player, nullptr);
    }
    static State* SmilerState(const char* slot) {
        return AssetDatabase::Load<State>(std::string("ai/states/Smiler") + slot);
    }
    void PutPlayerAt(const Vec3& feet) {
        player->transform()->SetPosition(feet + Vec3(0, 0.95f, 0));
        if (auto* cam = orvane::CamController::Instance())
            cam->transform()->SetPosition(feet + Vec3(0, 1.65f, 0));
    }
    size_t Count(const std::string& line) const {
        const auto all = log.Messages();
        return static_cast<size_t>(std::count(all.begin(), all.end(), line));
    }

    StateController* smiler = nullptr;
    orvane::OrviPlayer* player = nullptr;
};

TEST_F(AiTestScene, TheSmilerPatrolsSeesChasesAndKillsThePlayer) {
    EXPECT_THAT(log.Messages(),
                ::testing::IsSupersetOf({"SceneManager:: loaded 'AiTest'", "There is a dropped"}));
    ASSERT_TRUE(smiler->aiActive);
    EXPECT_EQ(smiler->currentState.get(), SmilerState("Patrol"));
    // He waits in the store, beyond the east door, across the Smiler's way home.
    PutPlayerAt({7.2f, 0, -2.4f});
    const Vec3 spawn = smiler->transform()->position();
    float walked = 0;
    bool chased = false, killed = false;
    for (int frame = 0; frame < 60 * 40 && !killed; ++frame) {
        Frames(1);
        if (!chased) walked = std::max(walked, Vec::Distance(spawn, smiler->transform()->position()));
        chased = chased || smiler->currentState.get() == SmilerState("Chase");
        killed = smiler->golpeando;
    }
    EXPECT_GT(walked, 2.0f) << "it patrolled before it saw him";
    EXPECT_TRUE(chased);
    ASSERT_TRUE(killed);
    EXPECT_TRUE(log.Contains("paso 1 JC"));
    Frames(60 * 5);
    EXPECT_EQ(Count("Ofrece revive"), 1u) << "one death, one offer";
    ASSERT_NE(MenuHUD::Instance(), nullptr);
    EXPECT_TRUE(MenuHUD::Instance()->wdContinue->activeInHierarchy());
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
}

TEST_F(AiTestScene, HiddenInTheLockerWhileNothingTracksHimThePlayerStaysUnseen) {
    auto* interaction = orvane::InteractionManagerScript::Instance();
    ASSERT_NE(interaction, nullptr);
    Transform* locker = GameObject::Find("Locker")->transform();
    PutPlayerAt(locker->TransformPoint({0, 0, 1.0f}));
    Frames(2);
    interaction->DockPlayer(
        locker->Find("Hide")->gameObject()->GetComponent<orvane::InteractableDockScript>());
    Frames(60);
    ASSERT_EQ(player->gameObject()->layer(), orvane::InteractionManagerScript::kPlayerHiddenLayer);
    // The Smiler is brought into the bedroom, facing the locker from three metres.
    smiler->agent->Warp(locker->TransformPoint({0, 0, 3.0f}));
    smiler->transform()->LookAt(locker->position());
    Frames(60 * 6);
    EXPECT_FALSE(smiler->playerDetected);
    EXPECT_NE(smiler->currentState.get(), SmilerState("Chase"));
    EXPECT_FALSE(smiler->golpeando);
    EXPECT_EQ(player->gameObject()->layer(), orvane::InteractionManagerScript::kPlayerHiddenLayer);
}

}  // namespace
