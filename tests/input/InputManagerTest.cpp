// The virtual buttons and axes: frame-stamped edges, the run rule, flushing, the
// look sensitivity and the error texts.
#include "game_flow/StoredKeys.h"
#include "input/InputManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <limits>
#include <utility>

using namespace platform;
using orvane::eInput;
using orvane::InputManager;

namespace {

// Drives platform buttons and axes through the engine's input, steps frames, and reads the result
// back from the InputManager. The fixture makes the manager from its template and runs one frame,
// so tests start with the sensitivity already read. What a test sets on the engine's input stays
// set until it changes it, and nearly every expectation depends on how many frames have run since.
class InputManagerTest : public velmoor_test::EngineTest {
protected:
    InputManagerTest() {
        manager = SceneFile::InstantiateTemplate("InputManager", nullptr, nullptr, nullptr)
                      ->GetComponent<InputManager>();
        Frames(1);  // the first frame reads the stored sensitivity
    }
    void Set(const char* name, bool down) { engine->input().SetButton(name, down); }
    InputManager* manager = nullptr;
};

// Each row: the platform button, the virtual one it drives.
struct Mapping {
    const char* platformName;
    eInput id;
};

class ButtonEdges : public InputManagerTest, public ::testing::WithParamInterface<Mapping> {};

// The held state follows the platform in the frame that sees the change, while the edge shows one
// frame later and lasts one frame. With the press seen in frame 1, GetButton is true from frame 1
// and GetButtonDown is true in frame 2 alone. The release runs the same way.
TEST_P(ButtonEdges, APressInFrameNIsADownEdgeForFrameNPlusOneOnly) {
    const Mapping m = GetParam();
    Set(m.platformName, true);
    Frames(1);  // frame N: the manager sees the platform edge
    EXPECT_TRUE(manager->GetButton(m.id));
    EXPECT_FALSE(manager->GetButtonDown(m.id));
    Frames(1);  // frame N + 1
    EXPECT_TRUE(manager->GetButtonDown(m.id));
    Frames(1);
    EXPECT_FALSE(manager->GetButtonDown(m.id));
    Set(m.platformName, false);
    Frames(1);
    EXPECT_FALSE(manager->GetButton(m.id));
    EXPECT_FALSE(manager->GetButtonUp(m.id));
    Frames(1);
    EXPECT_TRUE(manager->GetButtonUp(m.id));
    Frames(1);
    EXPECT_FALSE(manager->GetButtonUp(m.id));
}

// Horizontal and Vertical are here because they answer as buttons as well as axes. The test names
// come from the virtual ids, so each id can appear only once.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonEdges,
    ::testing::Values(Mapping{"Interact", eInput::INPUT_INTERACT}, Mapping{"Close", eInput::INPUT_CLOSE},
                      Mapping{"Put In Inventory", eInput::INPUT_PUT_IN_INVENTORY},
                      Mapping{"Menu", eInput::INPUT_MENU}, Mapping{"Jump", eInput::INPUT_JUMP},
                      Mapping{"Crouch", eInput::INPUT_CROUCH}, Mapping{"Run", eInput::INPUT_RUN},
                      Mapping{"Horizontal", eInput::INPUT_HORIZONTAL},
                      Mapping{"Vertical", eInput::INPUT_VERTICAL}),
    [](const auto& row) { return std::string(orvane::ToString(row.param.id)); });

TEST_F(InputManagerTest, PressAndReleaseInOneFrameGivesBothEdgesNextFrame) {
    Set("Interact", true);
    Set("Interact", false);
    // Both changes fall before a single frame, so the button ends up not held, yet neither edge
    // may be lost.
    Frames(1);
    EXPECT_FALSE(manager->GetButton(eInput::INPUT_INTERACT));
    Frames(1);
    EXPECT_TRUE(manager->GetButtonDown(eInput::INPUT_INTERACT));
    EXPECT_TRUE(manager->GetButtonUp(eInput::INPUT_INTERACT));
}

TEST_F(InputManagerTest, HoldingRunGivesOneDownEdge) {
    Set("Run", true);
    int downs = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Adds 1 for a frame with a down edge and 0 otherwise; the one edge is due on the second
        // pass.
        downs += manager->GetButtonDown(eInput::INPUT_RUN);
        EXPECT_TRUE(manager->GetButton(eInput::INPUT_RUN));
    }
    EXPECT_EQ(downs, 1);
}

TEST_F(InputManagerTest, FreshButtonsReportNoEdgesAndAReleaseWithoutPressStillDoes) {
    // An untouched button must not look as if it had just been pressed or released.
    for (eInput id : {eInput::INPUT_INTERACT, eInput::INPUT_CROUCH, eInput::INPUT_ZOOM}) {
        EXPECT_FALSE(manager->GetButtonDown(id));
        EXPECT_FALSE(manager->GetButtonUp(id));
    }
    // Calls the release directly, with no platform button involved; the up edge still waits for
    // the next frame.
    manager->CrouchReleased();
    Frames(1);
    EXPECT_TRUE(manager->GetButtonUp(eInput::INPUT_CROUCH));
}

TEST_F(InputManagerTest, FlushReleasesInteractAtOnceAndOnlyInteract) {
    Set("Interact", true);
    Set("Close", true);
    // The first frame takes the presses and the second lets their down edges show, so the flush
    // meets buttons that are plainly held.
    Frames(2);
    manager->FlushInputs();
    EXPECT_FALSE(manager->GetButton(eInput::INPUT_INTERACT));
    EXPECT_TRUE(manager->GetButton(eInput::INPUT_CLOSE));
    // The flush counts as a release, so its up edge comes a frame later although the platform
    // button is still down.
    Frames(1);
    EXPECT_TRUE(manager->GetButtonUp(eInput::INPUT_INTERACT));
}

TEST_F(InputManagerTest, LookAxesFollowTheDragPadTimesTheStoredSensitivity) {
    engine->input().SetAxis("YoPADX", 3.0f);
    engine->input().SetAxis("Horizontal", -1.0f);
    Frames(1);
    // Nothing stored yet: the settings' first-run sensitivity of 5, so a fresh start looks around.
    EXPECT_FLOAT_EQ(manager->GetAxis(eInput::INPUT_MOUSELOOKX), 15.0f);
    // The sensitivity scales the look axis (3 * 5 = 15) but leaves the movement axis as it was
    // set.
    EXPECT_FLOAT_EQ(manager->GetAxis(eInput::INPUT_HORIZONTAL), -1.0f);
    EXPECT_FLOAT_EQ(manager->GetAxis(eInput::INPUT_LOOKX),
                    0.0f);  // an axis never written, asked without error
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    // Each row: the stored value, the sensitivity it gives.
    const std::pair<float, float> rows[] = {
        {2.0f, 2.0f}, {0.5f, 0.5f}, {0.0f, 5.0f}, {std::numeric_limits<float>::quiet_NaN(), 5.0f}};
    // The sensitivity is read on a manager's first frame, so each row needs a new one. The old
    // manager goes first, because a second one beside it would remove itself. The pad stays at 3
    // throughout: a stored 0.5 gives 1.5, while 0 and NaN fall back to 5 and give 15.
    for (const auto& [stored, sensitivity] : rows) {
        StoredKeys::looksensitivity.Write(stored);
        Destroy(manager->gameObject());
        manager = SceneFile::InstantiateTemplate("InputManager", nullptr, nullptr, nullptr)
                      ->GetComponent<InputManager>();
        Frames(1);
        EXPECT_FLOAT_EQ(manager->GetAxis(eInput::INPUT_MOUSELOOKX), 3.0f * sensitivity)
            << "stored " << stored;
    }
}

TEST_F(InputManagerTest, AskingAButtonOfAnAxisOrAnAxisOfAButtonIsReported) {
    EXPECT_FALSE(manager->GetButton(eInput::INPUT_LOOKX));
    EXPECT_FALSE(manager->GetButtonUp(eInput::INPUT_MOUSELOOKY));
    EXPECT_FLOAT_EQ(manager->GetAxis(eInput::INPUT_JUMP), 0.0f);
    // This id is a button as well as an axis, so asking it adds no error to the three expected
    // below.
    EXPECT_TRUE(manager->GetButton(eInput::INPUT_HORIZONTAL) == false);
    // Compares the whole list, order included. Both button queries report under the name
    // GetButtonDown, whichever was called.
    EXPECT_EQ(
        log.Messages(LogLevel::Error),
        (std::vector<std::string>{
            "QelInputManager.GetButtonDown:: No button ID 'INPUT_LOOKX'. Are you looking for an axis "
            "instead?",
            "QelInputManager.GetButtonDown:: No button ID 'INPUT_MOUSELOOKY'. Are you looking for an axis "
            "instead?",
            "QelInputManager.GetAxis:: No axis ID 'INPUT_JUMP'. Are you looking for a button instead?"}));
}

TEST_F(InputManagerTest, ASecondManagerRemovesItself) {
    GameObject* second = SceneFile::InstantiateTemplate("InputManager", nullptr, nullptr, nullptr);
    // The Ref reads as false once the object is destroyed, which the raw pointer could not show.
    Ref<GameObject> ref = second;
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "InputManager:: Duplicate instance of this, deleting second one."));
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(InputManager::Instance(), manager);
}

TEST_F(InputManagerTest, PagePulsesReleaseAtOnceAndCountDownInRealTime) {
    manager->QelVirtualButtons.at(eInput::INPUT_MENU_NEXT_PAGE).Pressed();
    Frames(1);
    // The pulse is pressed and let go by the end of one frame, so it never reads as held here.
    EXPECT_FALSE(manager->GetButton(eInput::INPUT_MENU_NEXT_PAGE));
    // Loaded, then counted down in the same frame.
    EXPECT_NEAR(manager->rightStickButtonRepeatCounter, 0.2f - 1.0f / 60, 1e-5f);
    Time::SetTimeScale(0.0f);
    Frames(6);  // unscaled time runs on
    // One frame before the pause and six during it make seven: 0.2 - 7/60 is about 0.083. On
    // scaled time the counter would have stayed near 0.183.
    EXPECT_NEAR(manager->rightStickButtonRepeatCounter, 0.2f - 7.0f / 60, 1e-4f);
}

}  // namespace
