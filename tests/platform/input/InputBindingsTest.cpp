// The bindings file: the game's own binds every named input; a bad one says where
// it is wrong; touch drags in a screen region can drive an axis.

#include "platform/core/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputDevices.h"
#include "platform/input/SdlEvents.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <gmock/gmock.h>

using namespace platform;
using testing::HasSubstr;

namespace {

// Checks the bindings from the JSON text through to the running game. The tests parse either the
// game's own content, a temporary content folder or a literal, then look at the resulting lists
// and at the errors in the log. Two of them go on to hand the result to an InputDevices system,
// dispatch SDL events through the hub and run a frame before asking Input. Anything a test writes
// must be in place before LoadContent is called.
class BindingsTest : public velmoor_test::EngineTest {};

TEST_F(BindingsTest, TheGamesBindingsCoverEveryNamedInput) {
    const InputBindings bindings = InputBindings::LoadContent();
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    std::vector<std::string> buttons, axes;
    for (const ButtonBinding& b : bindings.buttons) buttons.push_back(b.name);
    for (const AxisBinding& a : bindings.axes) axes.push_back(a.name);
    // A superset match, so the game may bind further names freely, but dropping or renaming one of
    // these fails the test.
    EXPECT_THAT(buttons,
                testing::IsSupersetOf({"Interact", "Close", "Put In Inventory", "Menu", "Jump", "Crouch",
                                       "Run", "Horizontal", "Vertical", "Submit", "Cancel"}));
    EXPECT_THAT(axes, testing::IsSupersetOf({"Horizontal", "Vertical", "YoPADX", "YoPADY", "Mouse X",
                                             "Mouse Y", "UI Horizontal", "UI Vertical"}));
    EXPECT_EQ(bindings.lookButton, 1);
}

// One typo must not leave the game without controls: the bad entry is reported by
// file and name and left out, and everything else stays bound.
TEST_F(BindingsTest, ABadEntryIsLeftOutAndTheRestStayBound) {
    UseTempContent();
    // Two mistakes, three errors: "LeftShfit" costs the Run button and a dead zone of 2 costs the
    // Vertical axis, which in turn leaves the Vertical button pointing at an axis that is gone.
    content->Write("input/bindings.json", R"({
        "lookButton": 1,
        "buttons": {"Interact": {"keys": ["E"]}, "Run": {"keys": ["LeftShfit"]},
                    "Horizontal": {"axis": "Horizontal"}, "Vertical": {"axis": "Vertical"}},
        "axes": {"Horizontal": {"positive": ["D"], "negative": ["A"]},
                 "Vertical": {"positive": ["W"], "gamepad": [{"axis": "lefty", "deadZone": 2}]}}})");
    const InputBindings bindings = InputBindings::LoadContent();
    std::vector<std::string> buttons;
    for (const ButtonBinding& b : bindings.buttons) buttons.push_back(b.name);
    EXPECT_THAT(buttons, testing::UnorderedElementsAre("Interact", "Horizontal"));
    ASSERT_EQ(bindings.axes.size(), 1u);
    EXPECT_EQ(bindings.axes[0].name, "Horizontal");
    EXPECT_EQ(bindings.lookButton, 1);
    const std::string file = content->str() + "/input/bindings.json";
    // The match is unordered but complete: exactly these three errors, so a follow-on error too
    // many also fails.
    EXPECT_THAT(log.Messages(LogLevel::Error),
                testing::UnorderedElementsAre(
                    HasSubstr("InputBindings:: " + file + ": button 'Run', field 'keys[0]': unknown key"),
                    HasSubstr("InputBindings:: " + file + ": axis 'Vertical', field 'gamepad[0].deadZone'"),
                    "InputBindings:: " + file +
                        ": button 'Vertical', field 'axis': there is no axis 'Vertical' in \"axes\"; the "
                        "button is left unbound."));

    // Still bound, in a running game.
    engine->AddSystem(std::make_unique<InputDevices>(bindings, false));
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_E;
    SdlEventHub::Dispatch(e);
    Frames(1);
    EXPECT_TRUE(Input::GetButton("Interact"));
}

TEST_F(BindingsTest, AFileThatCannotBeParsedIsReportedAndBindsNothing) {
    UseTempContent();
    // Three braces are opened and two closed. The text is 41 characters long, so the fault is
    // reported at column 42, just past its end.
    content->Write("input/bindings.json", R"({"buttons": {"Interact": {"keys": ["E"]}})");
    const InputBindings bindings = InputBindings::LoadContent();
    EXPECT_TRUE(bindings.buttons.empty());
    EXPECT_THAT(
        log.Messages(LogLevel::Error),
        testing::ElementsAre(HasSubstr("InputBindings:: " + content->str() +
                                       "/input/bindings.json:1:42: not valid JSON: syntax error while "
                                       "parsing object - unexpected end of input; expected '}'")));
    EXPECT_THAT(log.Messages(LogLevel::Error)[0],
                testing::EndsWith("; no keys, mouse or gamepad are bound."));
}

// Parse takes the JSON directly, so no content folder is needed; the second argument is just the
// name errors would carry.
TEST_F(BindingsTest, TouchDragsInsideTheirRegionDriveAnAxis) {
    const InputBindings bindings = InputBindings::Parse(
        Json::parse(
            R"({"axes": {"YoPADX": {"touch": [{"motion": "x", "region": [0.5, 0, 1, 1], "scale": 2}]}}})"),
        "bindings.json");
    engine->AddSystem(std::make_unique<InputDevices>(bindings, false));
    auto finger = [](Uint32 type, SDL_FingerID id, float x) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = 0.5f;
        SdlEventHub::Dispatch(e);
    };
    // The region runs from 0.5 to 1 across, so 0.75 starts inside it and 0.25 outside.
    finger(SDL_FINGERDOWN, 1, 0.75f);  // the right half: a look drag
    finger(SDL_FINGERDOWN, 2, 0.25f);  // the left half: the joystick's, not ours
    Frames(1);
    finger(SDL_FINGERMOTION, 1, 0.8f);
    finger(SDL_FINGERMOTION, 2, 0.3f);
    Frames(1);
    // Finger 1 moved 0.05 of a 1280 pixel wide screen, which is 64 pixels, and the scale doubles
    // that to 128. Finger 2 moved just as far, so counting it too would give 256.
    EXPECT_NEAR(Input::GetAxis("YoPADX"), 2 * 64.0f, 1e-3f);
    Frames(1);
    // The finger is still down but did not move in this frame: the axis reads the drag of one
    // frame, not the distance from where it began.
    EXPECT_FLOAT_EQ(Input::GetAxis("YoPADX"), 0.0f);
}

}  // namespace
