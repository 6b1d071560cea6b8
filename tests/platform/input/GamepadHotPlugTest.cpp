// A gamepad plugged in and out while the game runs, through SDL's GameController
// API: a virtual controller stands in for the hardware.

#include "platform/core/Input.h"
#include "platform/input/InputDevices.h"
#include "platform/input/SdlEvents.h"
#include "support/TestSupport.h"

#include <SDL.h>

using namespace platform;

namespace {

class GamepadHotPlugTest : public velmoor_test::EngineTest {
protected:
    void SetUp() override {
        // No window here to have the focus; let the pad's events through anyway.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        devices = engine->AddSystem(std::make_unique<InputDevices>(InputBindings::LoadContent(), true));
    }

    // What the window driver does each frame: every pending SDL event to the hub.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) SdlEventHub::Dispatch(e);
        Frames(1);
    }

    InputDevices* devices = nullptr;
};

TEST_F(GamepadHotPlugTest, APadPluggedInDrivesTheNamedInputsAndLetsGoWhenUnplugged) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    Pump();
    ASSERT_EQ(devices->gamepadCount(), 1);
    EXPECT_TRUE(log.Contains("InputDevices:: gamepad 'Test pad' connected"));

    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Pump();
    EXPECT_TRUE(Input::GetButtonDown("Interact"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);

    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_EQ(devices->gamepadCount(), 0);
    EXPECT_TRUE(Input::GetButtonUp("Interact"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

}  // namespace
