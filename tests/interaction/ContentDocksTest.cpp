// Every dock of every scene, as the scene wires it: once the player is in play, he
// docks, gets up (after the move, or in the middle of it) and can then turn the view
// and walk, standing.
#include "game_flow/GestorCasa.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/app/Runner.h"
#include "platform/core/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Canvas.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace platform;
using namespace orvane;

namespace {

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VELMOOR_SOURCE_DIR) + "/content/scenes"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ContentDocks : public velmoor_test::EngineTest, public ::testing::WithParamInterface<std::string> {
protected:
    ContentDocks() {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        EXPECT_EQ(SceneManager::LoadSceneNow(GetParam()), "");
        Frames(30);
        // The main area opens on its main menu with the player held by the game flow;
        // the intro's end puts him in play, as a level's opening does, 4.5 s of black later.
        if (GameObject* core = GameObject::Find("LevelCore")) {
            GestorCasa* level = core->GetComponent<GestorCasa>();  // none in the ending scene
            if (level && level->mMainMenu && level->mMainMenu->enabled()) level->OnFinishIntro();
            Frames(330);
        }
    }
    std::vector<InteractableDockScript*> Docks() const {
        std::vector<InteractableDockScript*> docks;
        for (const auto& go : SceneManager::GetActiveScene()->objects())
            for (InteractableDockScript* dock : go->GetComponents<InteractableDockScript>())
                docks.push_back(dock);
        return docks;
    }
    // Frames until the dock move is over, at most 5 s.
    bool MoveEnds(const InteractionManagerScript& manager) {
        for (int i = 0; i < 300 && manager.dockingInProgress; ++i) Frames(1);
        return !manager.dockingInProgress;
    }
    void Press(const char* button) {
        engine->input().SetButton(button, true);
        Frames(1);
        engine->input().SetButton(button, false);
        Frames(1);
    }
    // The view turns under the look axis, and the player walks, standing.
    void ExpectFreeToLookAndWalk(const std::string& what) {
        CamController* cam = CamController::Instance();
        ControlPlayer* control = OrviPlayer::Instance()->GetComponent<ControlPlayer>();
        Frames(120);  // up from the seat
        EXPECT_FALSE(control->isSit()) << what;
        EXPECT_NEAR(control->m_CharacterController->height, control->standingHeight, 0.01f) << what;
        cam->ChgSensible(5.0f);
        const float yaw = cam->transform()->eulerAngles().y;
        engine->input().SetAxis("YoPADX", 12.0f);  // 60 degrees a second
        Frames(30);
        engine->input().SetAxis("YoPADX", 0.0f);
        EXPECT_NEAR(std::abs(Mathf::DeltaAngle(yaw, cam->transform()->eulerAngles().y)), 30.0f, 3.0f) << what;
        const Vec3 at = control->transform()->position();
        engine->input().SetAxis("Vertical", 1.0f);
        Frames(30);
        engine->input().SetAxis("Vertical", 0.0f);
        EXPECT_GT(Vec::Distance(control->transform()->position(), at), 0.3f) << what;
    }
};

TEST_P(ContentDocks, EveryDockLetsThePlayerUpAndLookAroundAgain) {
    const std::vector<InteractableDockScript*> docks = Docks();
    if (docks.empty()) GTEST_SKIP() << GetParam() << " has no dock";
    InteractionManagerScript* manager = InteractionManagerScript::Instance();
    ASSERT_TRUE(manager) << "docks need the interaction core";
    for (InteractableDockScript* dock : docks) {
        // Each dock takes seconds of play; a level with many of them would otherwise
        // outlast the madness meter and end in the player's death.
        OrviPlayer::Instance()->GetComponent<Salud>()->SecureRellena();
        const Vec3 stood = OrviPlayer::Instance()->transform()->position();
        const std::string name = dock->objectName();
        manager->DockPlayer(dock);
        ASSERT_TRUE(MoveEnds(*manager)) << name << " docks";
        EXPECT_EQ(manager->currentDock, dock->gameObject()) << name;
        Press("Close");
        ASSERT_TRUE(MoveEnds(*manager)) << name << " undocks";
        EXPECT_EQ(manager->currentDock, nullptr) << name;
        ExpectFreeToLookAndWalk(name + ", up after sitting");

        OrviPlayer::Instance()->transform()->SetPosition(stood);
        manager->DockPlayer(dock);
        Frames(2);
        Press("Close");  // during the move
        ASSERT_TRUE(MoveEnds(*manager)) << name << " undocks";
        ExpectFreeToLookAndWalk(name + ", up in the middle of sitting down");
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ContentDocks, ::testing::ValuesIn(SceneNames()),
                         [](const auto& row) { return velmoor_test::RowName(row.param); });

}  // namespace
