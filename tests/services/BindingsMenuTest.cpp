// The bindings page from its template, on the devices of a headless run: its rows
// show what drives each named input; pressing a cell and then a key (as the
// keyboard and input scripts press them) rebinds it at once and for the next run;
// Escape cancels; the reset brings back the game's bindings.
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SystemRegistry.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputDevices.h"
#include "platform/input/SdlEvents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/BindingsMenu.h"
#include "support/TestSupport.h"
#include "ui/OrvTextButton.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <filesystem>

using namespace platform;
using Column = BindingsMenu::Column;

namespace {

// Drives a bindings page on headless input devices and checks that its cells, the live bindings
// and the player's file agree. Rebind puts the page into a waiting state, and the next fitting
// press, handled when a frame runs, goes to the cell instead of to the game. The tests therefore
// press, run a frame, release, and read the result from the cell texts, from Input and from the
// file. The constants are row numbers that index the table in RowTerm, so they and the table must
// follow the order of the page's rows.
constexpr int kInteract = 0, kClose = 2, kMenu = 6, kForward = 7, kLookSide = 11;

class BindingsMenuTest : public velmoor_test::EngineTest {
protected:
    BindingsMenuTest() {
        Runner::LoadProject();
        // Kept as a member because the rekeying test builds a second set of devices from the same
        // options.
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
        devices = engine->GetSystem<InputDevices>();
        GameObject* canvas = GameObject::Create("Settings");
        canvas->AddComponent<Canvas>();
        page = SceneFile::InstantiateTemplate("BindingsPage", canvas->transform(), nullptr, nullptr)
                   ->GetComponent<BindingsMenu>();
        // Gives the page a frame before a test reads its rows.
        Frames(1);
    }
    // The press and the release get a frame each, so the key is seen down before it is up again.
    void Tap(KeyCode key) {
        devices->PressKey(key, true);
        Frames(1);
        devices->PressKey(key, false);
        Frames(1);
    }
    // What the cell's button shows.
    std::string Shown(int row, Column column) const {
        // Row objects are found by name, such as "Row bindInteract" for row 0, and the cell by its
        // child's name. A missing row or cell gives a readable text, so a comparison fails with it
        // instead of crashing.
        const GameObject* rowObject = GameObject::Find(std::string("Row ") + RowTerm(row));
        if (!rowObject) return "(no row)";
        const Transform* cell =
            rowObject->transform()->Find(column == Column::KeyboardMouse ? "Keys" : "Pad");
        return cell ? cell->GetComponent<orvane::OrvTextButton>()->myText->text : "(no cell)";
    }
    static const char* RowTerm(int row) {
        // Indexed without a check, so row must lie between 0 and 12.
        static const char* const terms[] = {
            "bindInteract", "bindStore", "bindClose", "bindCrouch", "bindRun",      "bindJump",  "bindMenu",
            "bindForward",  "bindBack",  "bindLeft",  "bindRight",  "bindLookSide", "bindLookUp"};
        return terms[row];
    }
    std::string Prompt() const { return page->prompt->text; }

    RunOptions headless;
    InputDevices* devices = nullptr;
    BindingsMenu* page = nullptr;
};

TEST_F(BindingsMenuTest, RowsShowWhatDrivesEachNamedInput) {
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->rowCount(), 13);
    EXPECT_EQ(Shown(kInteract, Column::KeyboardMouse), "E");
    EXPECT_EQ(Shown(kInteract, Column::Gamepad), "A");
    EXPECT_EQ(Shown(kClose, Column::KeyboardMouse), "Q, Backspace");
    // Row 4 is bindRun. A cell lists all the inputs that drive its row, separated by commas.
    EXPECT_EQ(Shown(4, Column::Gamepad), "Left stick click, Left trigger");
    // Forward is one direction of an axis, so the cell names only the keys that push it that way.
    EXPECT_EQ(Shown(kForward, Column::KeyboardMouse), "W, Up Arrow");
    EXPECT_EQ(Shown(kForward, Column::Gamepad), "Left stick");
    EXPECT_EQ(Shown(kLookSide, Column::KeyboardMouse), "Mouse movement");
    EXPECT_EQ(Shown(kLookSide, Column::Gamepad), "Right stick");
    EXPECT_EQ(Prompt(), "");
}

// Takes Interact from E to Q, then to Return, then back to Q, and checks after each step what the
// keys drive. The same bindings must then come back from the file.
TEST_F(BindingsMenuTest, ARekeyedInputIsDrivenByTheNewKeyNowAndInTheNextRun) {
    page->Rebind(kInteract, Column::KeyboardMouse);
    EXPECT_EQ(Prompt(), "Press a key or mouse button. Escape cancels.");
    devices->PressKey(KeyCode::Q, true);  // the press rebinds; it closes nothing
    Frames(1);
    EXPECT_FALSE(Input::GetButton("Close"));
    EXPECT_FALSE(page->waiting());
    EXPECT_EQ(Prompt(), "");
    devices->PressKey(KeyCode::Q, false);
    Frames(1);
    EXPECT_EQ(Shown(kInteract, Column::KeyboardMouse), "Q");
    EXPECT_EQ(Shown(kClose, Column::KeyboardMouse), "Backspace");  // one key, one input of play

    // The menus keep what play takes: bound to Interact, Return still submits.
    page->Rebind(kInteract, Column::KeyboardMouse);
    Tap(KeyCode::Return);
    EXPECT_EQ(Shown(kInteract, Column::KeyboardMouse), "Return");
    // The tap above was used up by the rebind, so a second press is needed to see what Return now
    // drives.
    devices->PressKey(KeyCode::Return, true);
    Frames(1);
    EXPECT_TRUE(Input::GetButton("Interact"));
    EXPECT_TRUE(Input::GetButton("Submit"));
    devices->PressKey(KeyCode::Return, false);
    // Back to Q, so that the checks below can show that Q has left Close and that E no longer
    // drives Interact.
    page->Rebind(kInteract, Column::KeyboardMouse);
    Tap(KeyCode::Q);

    devices->PressKey(KeyCode::Q, true);
    Frames(1);
    EXPECT_TRUE(Input::GetButton("Interact"));
    EXPECT_FALSE(Input::GetButton("Close"));
    devices->PressKey(KeyCode::Q, false);
    devices->PressKey(KeyCode::E, true);
    Frames(1);
    EXPECT_FALSE(Input::GetButton("Interact"));
    devices->PressKey(KeyCode::E, false);

    // The next run reads the player's file.
    ASSERT_TRUE(std::filesystem::is_regular_file(InputBindings::PlayerFile()));
    // A second set of devices built from the same options loads its own bindings; comparing the
    // whole JSON covers every input, not only the changed one.
    const auto next = InputDevices::ForRun(headless);
    EXPECT_EQ(next->bindings().ToJson(), devices->bindings().ToJson());
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// Escape is itself bound to Menu, so one press could both cancel the wait and drive the menu; only
// the first may happen. A cancelled rebind also writes no player file.
TEST_F(BindingsMenuTest, EscapeCancelsAndReachesNothing) {
    page->Rebind(kMenu, Column::KeyboardMouse);
    devices->PressKey(KeyCode::Escape, true);
    Frames(1);
    EXPECT_FALSE(page->waiting());
    EXPECT_FALSE(Input::GetButton("Menu"));  // the menu the page sits in stays open
    devices->PressKey(KeyCode::Escape, false);
    Frames(1);
    EXPECT_EQ(Shown(kMenu, Column::KeyboardMouse), "Escape, Tab");
    EXPECT_FALSE(std::filesystem::exists(InputBindings::PlayerFile()));
}

TEST_F(BindingsMenuTest, AGamepadCellTakesTheStickPushedItsWay) {
    page->Rebind(kForward, Column::Gamepad);
    EXPECT_EQ(Prompt(), "Push a stick the way this row names. Escape cancels.");
    devices->PressKey(KeyCode::W, true);  // a key is not for this cell: still waiting
    Frames(1);
    devices->PressKey(KeyCode::W, false);
    EXPECT_TRUE(page->waiting());
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 1;
    e.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTY;
    e.caxis.value = -32767;  // up, as SDL reads it
    // Sent through the hub as an SDL event, so the stick takes the path of a real one.
    SdlEventHub::Dispatch(e);
    Frames(2);
    EXPECT_FALSE(page->waiting());
    EXPECT_EQ(Shown(kForward, Column::Gamepad), "Right stick");
    const AxisBinding* vertical = devices->bindings().FindAxis("Vertical");
    // One entry means that the right stick replaced the left stick instead of joining it.
    ASSERT_EQ(vertical->gamepad.size(), 1u);
    EXPECT_EQ(vertical->gamepad[0].axis, SDL_CONTROLLER_AXIS_RIGHTY);
    EXPECT_TRUE(vertical->gamepad[0].invert);  // up walks forward
    EXPECT_FLOAT_EQ(vertical->gamepad[0].deadZone, 0.2f);
    // The stick was never released, so it still stands at -32767. The inversion turns that into
    // +1, and at full push the dead zone of 0.2 takes nothing away.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
}

TEST_F(BindingsMenuTest, TheResetBringsBackTheGamesBindingsAndForgetsThePlayersFile) {
    page->Rebind(kInteract, Column::KeyboardMouse);
    Tap(KeyCode::F);
    ASSERT_EQ(Shown(kInteract, Column::KeyboardMouse), "F");
    // No frame runs before the next check, so the cell text has to be refreshed within the call.
    page->ResetToDefaults();
    EXPECT_EQ(Shown(kInteract, Column::KeyboardMouse), "E");
    EXPECT_FALSE(std::filesystem::exists(InputBindings::PlayerFile()));
    devices->PressKey(KeyCode::E, true);
    Frames(1);
    EXPECT_TRUE(Input::GetButton("Interact"));
}

// Neither the page nor the devices may start to wait, or the next key pressed would be taken for a
// cell that cannot change.
TEST_F(BindingsMenuTest, TheMouseLooksWhateverIsBoundSoItsCellDoesNotRebind) {
    page->Rebind(kLookSide, Column::KeyboardMouse);
    EXPECT_FALSE(page->waiting());
    EXPECT_FALSE(devices->listening());
}

}  // namespace
