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

class BindingsTest : public velmoor_test::EngineTest {};

TEST_F(BindingsTest, TheGamesBindingsCoverEveryNamedInput) {
    const InputBindings bindings = InputBindings::LoadContent();
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    std::vector<std::string> buttons, axes;
    for (const ButtonBinding& b : bindings.buttons) buttons.push_back(b.name);
    for (const AxisBinding& a : bindings.axes) axes.push_back(a.name);
    EXPECT_THAT(buttons, testing::IsSupersetOf({"Interact", "Close", "Put In Inventory", "Menu", "Jump",
                                                "Crouch", "Run", "Horizontal", "Vertical"}));
    EXPECT_THAT(axes,
                testing::IsSupersetOf({"Horizontal", "Vertical", "YoPADX", "YoPADY", "Mouse X", "Mouse Y"}));
    EXPECT_EQ(bindings.lookButton, 1);
}

struct BadBinding {
    const char* json;
    const char* message;
};

TEST_F(BindingsTest, ABadEntryIsNamedWithItsFileAndField) {
    const BadBinding cases[] = {
        {R"({"buttons": {"Interact": {"keys": ["Enterr"]}}})",
         "bindings.json: button 'Interact', field 'keys': unknown key \"Enterr\" (keys: A, B"},
        {R"({"buttons": {"Jump": {"gamepad": ["triangle"]}}})",
         "bindings.json: button 'Jump', field 'gamepad': unknown gamepad button \"triangle\""},
        {R"({"buttons": {"Run": {"key": ["LeftShift"]}}})",
         "bindings.json: button 'Run', field 'key': unknown field (known: keys, mouse, gamepad, axis, "
         "threshold)"},
        {R"({"buttons": {"Run": {"mouse": [3]}}})",
         "button 'Run', field 'mouse': mouse buttons are 0 (left), 1 (right) and 2 (middle), not 3"},
        {R"({"buttons": {"Horizontal": {"axis": "Sideways"}}})",
         "button 'Horizontal', field 'axis': there is no axis 'Sideways' in \"axes\""},
        {R"({"axes": {"YoPADX": {"gamepad": [{"axis": "rightz"}]}}})",
         "axis 'YoPADX', field 'gamepad': unknown gamepad axis \"rightz\""},
        {R"({"axes": {"YoPADX": {"mouse": [{"motion": "z"}]}}})",
         "axis 'YoPADX', field 'mouse': \"motion\" must be \"x\", \"y\" or \"wheel\""},
        {R"({"axes": {"YoPADX": {"touch": [{"motion": "x", "region": [1, 0, 0.5, 1]}]}}})",
         "axis 'YoPADX', field 'touch': \"region\" must have x0 < x1 and y0 < y1"},
        {R"({"axes": {"Vertical": {"positive": "W"}}})",
         "axis 'Vertical', field 'positive': expected an array"},
        {R"({"lookButton": 5})",
         "bindings.json, field 'lookButton': expected a mouse button 0-2, or -1 for none"},
        {R"({"bottons": {}})", "bindings.json, field 'bottons': unknown field"},
    };
    for (const BadBinding& c : cases) {
        try {
            InputBindings::Parse(Json::parse(c.json), "bindings.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const DataError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(BindingsTest, ABadFileIsReportedAndBindsNothing) {
    UseTempContent();
    content->Write("input/bindings.json", R"({"buttons": {"Interact": {"keys": ["Ctrl"]}}})");
    const InputBindings bindings = InputBindings::LoadContent();
    EXPECT_TRUE(bindings.buttons.empty());
    ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    EXPECT_THAT(log.Messages(LogLevel::Error)[0], HasSubstr("Input: no keys, mouse or gamepad are bound: "));
    EXPECT_THAT(log.Messages(LogLevel::Error)[0],
                HasSubstr("bindings.json: button 'Interact', field 'keys': unknown key \"Ctrl\""));
}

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
    finger(SDL_FINGERDOWN, 1, 0.75f);  // the right half: a look drag
    finger(SDL_FINGERDOWN, 2, 0.25f);  // the left half: the joystick's, not ours
    Frames(1);
    finger(SDL_FINGERMOTION, 1, 0.8f);
    finger(SDL_FINGERMOTION, 2, 0.3f);
    Frames(1);
    EXPECT_NEAR(Input::GetAxis("YoPADX"), 2 * 64.0f, 1e-3f);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("YoPADX"), 0.0f);
}

}  // namespace
