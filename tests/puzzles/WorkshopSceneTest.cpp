// The Workshop scene played headless from an input script (Workshop.input): the
// suit taken from its stand, the pressure panel stepped on, the security door up,
// and down again once the player has walked away from it.
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/InputDevices.h"
#include "platform/input/InputScript.h"
#include "puzzles/GestorPanel.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <memory>

using namespace platform;

namespace {

// Plays an input script into the loaded scene without a display and checks the panel and the door
// leaf at chosen moments. The constructor loads the project, installs the systems, adds the script
// player, and only then loads the scene and looks up the two objects to watch. RunTo brings the
// clock to an absolute time, so the checks have to come in rising order of time.
class WorkshopScene : public velmoor_test::EngineTest {
protected:
    WorkshopScene() {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        // The player is built from the bindings of the installed InputDevices, so it can be added
        // only after InstallAll.
        engine->AddSystem(std::make_unique<InputScriptPlayer>(InputScript::Load(
            std::string(VELMOOR_SOURCE_DIR) + "/tests/puzzles/Workshop.input",
            {engine->GetSystem<InputDevices>()->bindings(), {Screen::width(), Screen::height()}})));
        EXPECT_EQ(SceneManager::LoadSceneNow("Workshop"), "");
        panel = GameObject::Find("PanelGestor")->GetComponent<GestorPanel>();
        leaf = GameObject::Find("SecurityDoor")->transform()->Find("Leaf");
    }
    // Takes a point on the clock, not a duration: with the clock at 3.0, RunTo(8.5) asks for about
    // 5.5 * 60 = 330 frames. The cast drops a part of a frame.
    void RunTo(double seconds) { Frames(static_cast<int>((seconds - Time::time()) * 60.0)); }

    GestorPanel* panel = nullptr;
    Transform* leaf = nullptr;
};

TEST_F(WorkshopScene, WithTheSuitOnThePanelRaisesTheSecurityDoorWhichDropsOnceThePlayerWalksAway) {
    // Both pointers are dereferenced below, so a failed lookup has to end the test here.
    ASSERT_TRUE(panel && leaf);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty())
        << testing::PrintToString(log.Messages(LogLevel::Error));
    EXPECT_EQ(panel->haveSuite, 0);
    RunTo(3.0);
    EXPECT_EQ(panel->haveSuite, 1) << "the suit was put on";
    EXPECT_FALSE(GameObject::Find("ProtectiveSuit")) << "and is gone from its stand";
    EXPECT_FALSE(panel->doorSecureOpen);

    RunTo(8.5);
    EXPECT_TRUE(panel->doorSecureOpen);
    EXPECT_GT(leaf->localPosition().y, 3.0f) << "the door has risen";

    RunTo(13.5);
    EXPECT_FALSE(panel->doorSecureOpen);
    EXPECT_TRUE(log.Contains("Fase comprobando2"));
    EXPECT_LT(leaf->localPosition().y, 1.1f) << "the door is down again";
}

}  // namespace
