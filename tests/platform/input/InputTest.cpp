// Named inputs latched per frame, and scripted input for headless runs, checked
// against the game's own bindings.
#include "platform/core/Input.h"
#include "platform/input/InputDevices.h"
#include "platform/input/InputScript.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::HasSubstr;

namespace {

// Feeds Input without SDL events, either by setting buttons and keys on the engine directly or by
// playing a script. Parse checks every name and range against the game's bindings and a 1280x720
// screen, so a bad script throws before a frame has run. InputScriptPlayer then plays the lines as
// frames pass. Tests of key and pad lines add an InputDevices system before the player, to have
// the bound inputs follow. The bindings are loaded on first use and shared by the tests after it.
const InputBindings& GameBindings() {
    static const InputBindings bindings = InputBindings::LoadContent();
    return bindings;
}

// The default file name is the one the expected error messages begin with, so changing it breaks
// the table below.
InputScript Parse(const std::string& text, const std::string& file = "in.txt") {
    return InputScript::Parse(text, file, {GameBindings(), {1280, 720}});
}

class InputTest : public velmoor_test::EngineTest {};

TEST_F(InputTest, APressIsADownEdgeForExactlyOneFrame) {
    // Setting a button changes nothing that game code can see until the next frame latches it. The
    // state then holds without being set again, and only the edge passes.
    engine->input().SetButton("Interact", true);
    Frames(1);
    EXPECT_TRUE(Input::GetButtonDown("Interact"));
    EXPECT_TRUE(Input::GetButton("Interact"));
    Frames(1);
    EXPECT_FALSE(Input::GetButtonDown("Interact"));
    EXPECT_TRUE(Input::GetButton("Interact"));
    engine->input().SetButton("Interact", false);
    Frames(1);
    EXPECT_TRUE(Input::GetButtonUp("Interact"));
    EXPECT_FALSE(Input::GetButton("Interact"));
}

TEST_F(InputTest, APressAndReleaseBetweenFramesShowsBothEdges) {
    // The second call must not wipe out the first: the edges are gathered between frames, and only
    // the held state is the last one set.
    engine->input().SetKey(KeyCode::F, true);
    engine->input().SetKey(KeyCode::F, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F));
    EXPECT_FALSE(Input::GetKey(KeyCode::F));
}

TEST_F(InputTest, AScriptPlaysItsEventsAtTheirFramesAndTimes) {
    // The lines need not stand in playing order. The timed line comes before frame 4 in the text
    // but plays at 0.1 s, which is frame 6 at 60 frames a second.
    const InputScript script = Parse(R"(
        # a comment
        frame 2 press "Put In Inventory"
        frame 3 release "Put In Inventory"
        0.1s axis Horizontal -0.5   # trailing comment
        frame 4 tap Crouch
        frame 5 key Return tap
        frame 6 touch down 100 200 1
        frame 8 touch up 100 220 1
    )");
    engine->AddSystem(std::make_unique<InputScriptPlayer>(script));
    Frames(1);
    EXPECT_FALSE(Input::GetButton("Put In Inventory"));
    Frames(1);
    EXPECT_TRUE(Input::GetButtonDown("Put In Inventory"));
    Frames(1);
    EXPECT_TRUE(Input::GetButtonUp("Put In Inventory"));
    Frames(1);
    EXPECT_TRUE(Input::GetButtonDown("Crouch"));
    Frames(1);
    // A tap presses in its own frame and releases in the next, so Crouch goes down in frame 4 and
    // up in frame 5, the frame in which Return goes down.
    EXPECT_TRUE(Input::GetButtonUp("Crouch"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);  // 0.083 s so far
    Frames(1);
    // Six frames of 1/60 s make 0.1 s, so the timed line has now been played, in the same frame as
    // the touch.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    // On to frame 8, where the finger lifts. The touch is still listed there with its end and is
    // gone in frame 9.
    Frames(2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AKeyLineIsThatKeyOnTheKeyboardWithEverythingBoundToIt) {
    // The devices system carries the bindings from keys to buttons and axes. The script names only
    // keys, and the checks on Crouch, Horizontal and Run rest on that step.
    engine->AddSystem(std::make_unique<InputDevices>(GameBindings(), false));
    engine->AddSystem(std::make_unique<InputScriptPlayer>(Parse(R"(
        frame 1 key C down
        frame 3 key C up
        frame 4 key D tap
        frame 6 key LeftShift down
    )")));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));
    EXPECT_TRUE(Input::GetButtonDown("Crouch"));
    Frames(2);
    EXPECT_TRUE(Input::GetButtonUp("Crouch"));
    Frames(1);
    // The tap of D in frame 4 moves the axis and presses the button of the same name; frame 5
    // undoes both.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_TRUE(Input::GetButtonDown("Horizontal"));
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetButtonUp("Horizontal"));
    Frames(1);
    EXPECT_TRUE(Input::GetButton("Run"));
}

// The d-pad steps the menus as the arrows do, and the stick as far as it is pushed.
TEST_F(InputTest, APadLineIsThatGamepadButtonOrStickWithEverythingBoundToIt) {
    engine->AddSystem(std::make_unique<InputDevices>(GameBindings(), false));
    engine->AddSystem(std::make_unique<InputScriptPlayer>(Parse(R"(
        frame 1 pad dpdown down
        frame 2 pad dpdown up
        frame 3 pad a tap
        frame 5 pad leftx -0.625
    )")));
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("UI Vertical"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f) << "the d-pad does not walk";
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("UI Vertical"), 0.0f);
    Frames(1);
    // One pad button can drive several names: A is both Submit for the menus and Interact for the
    // game.
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_TRUE(Input::GetButtonDown("Interact"));
    Frames(1);
    EXPECT_TRUE(Input::GetButtonUp("Submit"));
    Frames(1);
    // (0.625 - 0.25) / 0.75 = 0.5, with the sign of the push kept.
    EXPECT_NEAR(Input::GetAxisRaw("UI Horizontal"), -0.5f, 1e-3f);  // past its dead zone of 0.25
    // The same push on the walking axis has a dead zone of 0.2: (0.625 - 0.2) / 0.8 = 0.53125.
    // Each axis applies its own dead zone to the raw stick.
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), -0.53125f, 1e-3f);
}

// The limits themselves are included: -24 and 1 for the axes, the corner 0, 0 and the far corner,
// where x may equal the width 1280 and y the height 720. The table below holds values just past
// them.
TEST(InputScriptLimits, ValuesAtTheEdgesOfTheirRangeAreFine) {
    EXPECT_NO_THROW(
        Parse("frame 1 axis YoPADX -24\nframe 1 axis Horizontal 1\n"
              "frame 1 mouse move 0 0\nframe 1 touch down 1280 720\n"));
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The message need only be a part of the error's text.
struct BadScript {
    const char* name;
    const char* text;
    const char* message;
};

class InputScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(InputScriptErrors, NameTheLineAndTheProblem) {
    try {
        Parse(GetParam().text);
        // Reached only when Parse accepted the bad line; without it such a case would pass
        // unnoticed.
        FAIL() << "parsed";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
}

// Leading line breaks in some texts check that empty lines are counted. "nans" is the time "nan"
// with its unit s. 1e300 is still a number and fails as off the screen, while 1e400 is too large
// for a double and fails as no number at all.
INSTANTIATE_TEST_SUITE_P(
    Table, InputScriptErrors,
    ::testing::Values(
        BadScript{"UnknownAction", "frame 1 presss Jump", "in.txt:1: unknown action 'presss'"},
        BadScript{"BadFrame", "\nframe x press Jump", "in.txt:2: the frame must be a whole number, not 'x'"},
        BadScript{"FrameZero", "frame 0 press Jump", "frames count from 1"},
        BadScript{"NoWhen", "soon press Jump", "a line starts with 'frame N' or a time like '1.5s'"},
        BadScript{"UnknownKey", "frame 1 key Hyper down", "unknown key 'Hyper'"},
        BadScript{"MissingValue", "frame 1 axis Horizontal", "usage: axis NAME VALUE"},
        BadScript{"OpenQuote", "frame 1 press \"Put In", "a quoted name is not closed"},
        BadScript{"TrailingWord", "frame 1 press Jump now", "unexpected 'now'"},
        BadScript{"UnknownPadButton", "frame 1 pad z down", "unknown gamepad button or axis 'z'"},
        BadScript{"PadButtonHow", "frame 1 pad a hold", "a gamepad button goes down, up or tap, not 'hold'"},
        BadScript{"StickTooFar", "frame 1 pad lefty 1.5", "a stick goes from -1 to 1, not 1.5"},
        BadScript{"MouseButton", "frame 1 mouse down 5", "mouse buttons are 0, 1 and 2"},
        BadScript{"NegativeFinger", "frame 1 touch down 10 20 -1", "fingers count from 0"},
        BadScript{"TimeNotANumber", "nans press Jump", "the time must be a number, not 'nan'"},
        BadScript{"EndlessAxis", "frame 1 axis Horizontal inf", "the axis value must be a number, not 'inf'"},
        BadScript{"UnknownButton", "frame 1 press NoSuchButton",
                  "in.txt:1: no button 'NoSuchButton' in the bindings (buttons: "},
        BadScript{"ButtonNamesAreExact", "\n\nframe 3 tap \"Put in inventory\"",
                  "in.txt:3: no button 'Put in inventory'"},
        BadScript{"AnAxisIsNoButton", "frame 1 release YoPADX", "in.txt:1: no button 'YoPADX'"},
        BadScript{"UnknownAxis", "frame 1 axis Sideways 0.5",
                  "in.txt:1: no axis 'Sideways' in the bindings (axes: "},
        BadScript{"AButtonIsNoAxis", "frame 1 axis Interact 1", "in.txt:1: no axis 'Interact'"},
        BadScript{"AxisFarPastItsReach", "frame 1 axis Horizontal 1e38",
                  "in.txt:1: axis 'Horizontal' goes from -1 to 1, not 1e38"},
        BadScript{"AxisJustPastItsReach", "frame 1 axis YoPADX -24.5",
                  "in.txt:1: axis 'YoPADX' goes from -24 to 24, not -24.5"},
        BadScript{"MouseFarOffScreen", "frame 1 mouse move 1e300 5",
                  "in.txt:1: the position (1e300, 5) is off the 1280x720 screen"},
        BadScript{"MouseLeftOfScreen", "frame 1 mouse move -1 5", "in.txt:1: the position (-1, 5) is off"},
        BadScript{"TouchAboveScreen", "frame 1 touch down 640 721",
                  "in.txt:1: the position (640, 721) is off"},
        BadScript{"MouseBeyondDoubles", "frame 1 mouse move 1e400 5", "in.txt:1: x must be a number"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
