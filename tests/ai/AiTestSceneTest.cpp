// The entities' test ground as it is played: the scene from its file, the Smiler
// from its template armed by the director on its route, the real player. It
// patrols, sees the player, chases him through a room door and kills him: the jump
// scare, the death, the continue offer, once. A player hidden in the locker while
// nothing tracks him stays unseen however close the entity comes.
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

class AiTestScene : public velmoor_test::EngineTest {
protected:
    void SetUp() override {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        ASSERT_EQ(SceneManager::LoadSceneNow("AiTest"), "");
        Frames(1);
        smiler = GameObject::Find("Smiler")->GetComponent<StateController>();
        ASSERT_NE(smiler, nullptr);
        // The level start arms the director's entity after the game controller's fade.
        for (int frame = 0; frame < 60 * 5 && !smiler->aiActive; ++frame) Frames(1);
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
