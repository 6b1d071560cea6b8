// The devices of a windowed run, driven with the SDL events a window delivers and
// read back through Input the way game code reads it, a frame later.

#include "platform/core/Input.h"
#include "platform/input/Cursor.h"
#include "platform/input/InputDevices.h"
#include "platform/input/InputScript.h"
#include "platform/input/SdlEvents.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <gmock/gmock.h>

using namespace platform;

namespace {

// Turns hand-made SDL events into the input the game reads. Small builders fill in one event each,
// and the fixture's Send passes a batch to the event hub and then runs one frame. Each Send is
// therefore one frame, and the edges, motion and pointer events checked after it belong to that
// frame, while held keys, sticks and fingers carry over to the next. Expected values rest on the
// game's own bindings and on a 1280x720 screen, so a change to the bindings file can change the
// results here.
constexpr Sint16 kFull = 32767;

// Only the scancode is filled in and the keysym's sym stays zero, so keys are named by their place
// on the keyboard and not by layout.
SDL_Event Key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// The position counts from the top left with y downwards, as SDL reports it. The relative motion
// is given separately and need not agree with the position, which lets a test move a locked mouse
// that stays in place.
SDL_Event MouseMove(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// The default device 0 stands for a real mouse; passing SDL_TOUCH_MOUSEID marks a click that SDL
// made from a touch.
SDL_Event MouseButton(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Fills both the whole steps and the precise amount. The cast cuts towards zero, so 0.5 would give
// 0 whole steps and 0.5 precise.
SDL_Event Wheel(float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    return e;
}

// Positions are fractions of the window from its top left corner, 0 to 1, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A full push is kFull or -kFull, which keeps both directions equally long although Sint16 reaches
// -32768. SDL counts stick y downwards, so pushing up is negative.
SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// For a removal, SDL puts the pad's instance id in this field, the same id its button and axis
// events carry, so it must match the one used there.
SDL_Event PadRemoved(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    return e;
}

SDL_Event FocusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

// An engine with the game's own bindings and no hardware: events reach the devices
// through the event hub, as the window driver delivers them.
class DevicesTest : public velmoor_test::EngineTest {
protected:
    // The cursor's state is set through static calls and outlives a test, so it is reset on both
    // sides: a lock left over from another test would turn plain mouse motion into look.
    DevicesTest() {
        Cursor::Reset();
        devices = engine->AddSystem(std::make_unique<InputDevices>(InputBindings::LoadContent(), false));
    }
    // A destructor runs even when a failed ASSERT has left the test early, so the reset cannot be
    // skipped.
    ~DevicesTest() override { Cursor::Reset(); }

    // Delivers events and runs the frame that reads them.
    void Send(std::initializer_list<SDL_Event> events, double frameTime = 1.0 / 60.0) {
        // Events go out in list order, and the order within a batch matters to several tests. An
        // empty list simply runs a frame, which shows what fades when nothing happens.
        for (const SDL_Event& e : events) SdlEventHub::Dispatch(e);
        Frames(1, frameTime);
    }
    // Keeps the order of arrival and covers the latest frame only.
    std::vector<PointerEvent::Kind> PointerKinds() const {
        std::vector<PointerEvent::Kind> kinds;
        for (const PointerEvent& p : Input::pointerEvents()) kinds.push_back(p.kind);
        return kinds;
    }

    // The engine owns the system; this pointer only borrows it.
    InputDevices* devices = nullptr;
};

struct KeyCase {
    SDL_Scancode code;
    KeyCode key;
};

TEST_F(DevicesTest, KeysGoDownAndUpOnTheFrameAfterTheirEvent) {
    // Return appears twice, once for the main key and once for the keypad's Enter. That works
    // because every pass of the loop ends with the key released, so the next one starts clean.
    const KeyCase cases[] = {
        {SDL_SCANCODE_F, KeyCode::F},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_2, KeyCode::Alpha2},
        {SDL_SCANCODE_3, KeyCode::Alpha3},
        {SDL_SCANCODE_L, KeyCode::L},
        {SDL_SCANCODE_M, KeyCode::M},
        {SDL_SCANCODE_E, KeyCode::E},
        {SDL_SCANCODE_Q, KeyCode::Q},
        {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
        {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},
    };
    for (const KeyCase& c : cases) {
        Send({Key(c.code, true)});
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << KeyName(c.key);
        EXPECT_TRUE(Input::GetKey(c.key)) << KeyName(c.key);
        Send({Key(c.code, true, true)});  // the keyboard's auto-repeat is not a new press
        EXPECT_FALSE(Input::GetKeyDown(c.key)) << KeyName(c.key);
        EXPECT_TRUE(Input::GetKey(c.key)) << KeyName(c.key);
        Send({Key(c.code, false)});
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << KeyName(c.key);
        EXPECT_FALSE(Input::GetKey(c.key)) << KeyName(c.key);
    }
}

struct NamedCase {
    const char* name;
    SDL_Scancode key;
    SDL_GameControllerButton pad;
};

// Each name goes through one full cycle: pressed by key, handed over to the pad, let go by the
// pad. No pad is connected first; events carrying the id 3 are enough.
TEST_F(DevicesTest, TheNamedButtonsFollowTheirKeysAndPadButtons) {
    const NamedCase cases[] = {
        {"Interact", SDL_SCANCODE_E, SDL_CONTROLLER_BUTTON_A},
        {"Close", SDL_SCANCODE_Q, SDL_CONTROLLER_BUTTON_B},
        {"Put In Inventory", SDL_SCANCODE_I, SDL_CONTROLLER_BUTTON_X},
        {"Menu", SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_START},
        {"Jump", SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_Y},
        {"Crouch", SDL_SCANCODE_C, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
        {"Run", SDL_SCANCODE_LSHIFT, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    };
    for (const NamedCase& c : cases) {
        Send({Key(c.key, true)});
        EXPECT_TRUE(Input::GetButtonDown(c.name)) << c.name;
        EXPECT_TRUE(Input::GetButton(c.name)) << c.name;
        // The pad holding it too changes nothing until both let go.
        Send({PadButton(3, c.pad, true), Key(c.key, false)});
        // The pad's press stood before the key's release in the batch, so at no point was the
        // button without a holder. The other order would have let it go in between.
        EXPECT_FALSE(Input::GetButtonUp(c.name)) << c.name;
        EXPECT_TRUE(Input::GetButton(c.name)) << c.name;
        Send({PadButton(3, c.pad, false)});
        EXPECT_TRUE(Input::GetButtonUp(c.name)) << c.name;
        EXPECT_FALSE(Input::GetButton(c.name)) << c.name;
    }
}

// Both edges are kept although the button ends the frame up, so a tap shorter than a frame is not
// lost. Code that asks only GetButton would miss it.
TEST_F(DevicesTest, APressAndReleaseInOneFrameGiveBothEdges) {
    Send({Key(SDL_SCANCODE_E, true), Key(SDL_SCANCODE_E, false)});
    EXPECT_TRUE(Input::GetButtonDown("Interact"));
    EXPECT_TRUE(Input::GetButtonUp("Interact"));
    EXPECT_FALSE(Input::GetButton("Interact"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
}

TEST_F(DevicesTest, WasdAndTheArrowsDriveTheMoveAxesAndTheirButtons) {
    Send({Key(SDL_SCANCODE_D, true)});
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_TRUE(Input::GetButtonDown("Horizontal"));
    Send({Key(SDL_SCANCODE_A, true)});  // both ways at once: no move, still held
    // The two directions add up: 1 and -1 give 0. The button of the same name follows the keys and
    // not the sum, which is why it stays held.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetButton("Horizontal"));
    EXPECT_FALSE(Input::GetButtonDown("Horizontal"));
    Send({Key(SDL_SCANCODE_D, false)});
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    Send({Key(SDL_SCANCODE_A, false)});
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetButtonUp("Horizontal"));

    Send({Key(SDL_SCANCODE_W, true)});
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_TRUE(Input::GetButtonDown("Vertical"));
    // Rolling from one key to the other keeps the button held.
    Send({Key(SDL_SCANCODE_DOWN, true), Key(SDL_SCANCODE_W, false)});
    // W's release came after Down's press, so just Down is left and the axis has gone from 1 to -1
    // within one frame.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1.0f);
    EXPECT_FALSE(Input::GetButtonUp("Vertical"));
    Send({Key(SDL_SCANCODE_DOWN, false), Key(SDL_SCANCODE_LEFT, true)});
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
}

TEST_F(DevicesTest, TheMouseMovesThePointerFromTheBottomLeft) {
    Send({MouseMove(100, 20, 3, -4)});
    // SDL's y of 20 counts from the top and becomes 720 - 20 = 700 from the bottom.
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 700));  // the screen is 720 high
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(Input::pointerEvents()[0].pointerId, -1);
    // The mouse axes scale pixels by 0.1: 3 pixels read 0.3, and -4, which is upwards in SDL,
    // reads 0.4.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.3f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.4f);  // moved up
    EXPECT_FLOAT_EQ(Input::GetAxis("YoPADX"), 0.0f);   // not looking

    Send({MouseButton(SDL_BUTTON_LEFT, true, 200, 300), MouseButton(SDL_BUTTON_MIDDLE, true, 200, 300)});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_EQ(Input::mousePosition(), Vec2(200, 420));
    ASSERT_EQ(Input::pointerEvents().size(), 2u);
    EXPECT_EQ(Input::pointerEvents()[0].pointerId, -1);
    // Pointer ids of the mouse are negative, which keeps them apart from fingers that count from
    // 0. Left is button 0 and pointer -1, middle is button 2 and pointer -3.
    EXPECT_EQ(Input::pointerEvents()[1].pointerId, -3);
    EXPECT_EQ(Input::pointerEvents()[1].position, Vec2(200, 420));

    Send({Wheel(2), MouseButton(SDL_BUTTON_LEFT, false, 200, 300)});
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 2));
    // The axis takes the same 0.1 scale as motion, 2 steps giving 0.2, while mouseScrollDelta
    // gives the steps unscaled.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_THAT(PointerKinds(), testing::ElementsAre(PointerEvent::Kind::Scroll, PointerEvent::Kind::Up));
    Send({});
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // motion lasts one frame
}

TEST_F(DevicesTest, ALockedCursorTurnsMouseMotionIntoLookAtTheSamePaceAtAnyFrameRate) {
    Cursor::SetLockState(CursorLockMode::Locked);
    // The position stays at the middle of the screen, so the look can only come from the relative
    // motion.
    Send({MouseMove(640, 360, 10, -6)});
    // Drag pixels of a 60 fps frame: y up, like a finger dragged upwards.
    EXPECT_FLOAT_EQ(Input::GetAxis("YoPADX"), 10.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("YoPADY"), 6.0f);
    EXPECT_TRUE(Input::pointerEvents().empty());
    // At 30 fps the same motion reads half as much, for twice as long a frame.
    Send({MouseMove(640, 360, 10, -6)}, 1.0 / 30.0);
    // Ten pixels are scaled by 1/60 over the frame time, here 1/30, and give 5. Code that
    // multiplies the axis by the frame time then turns equally far in both cases: 10 / 60 equals 5
    // / 30.
    EXPECT_FLOAT_EQ(Input::GetAxis("YoPADX"), 5.0f);
    Send({});
    EXPECT_FLOAT_EQ(Input::GetAxis("YoPADX"), 0.0f);

    // Clicks while locked reach Input but not the UI.
    Send({MouseButton(SDL_BUTTON_LEFT, true, 640, 360)});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::pointerEvents().empty());
    Send({MouseButton(SDL_BUTTON_LEFT, false, 640, 360)});
}

TEST_F(DevicesTest, HoldingTheLookButtonLooksWithAFreeCursor) {
    // The press comes first in the batch, so the 4 pixels after it already count as look.
    Send({MouseButton(SDL_BUTTON_RIGHT, true, 10, 10), MouseMove(14, 10, 4, 0)});
    EXPECT_FLOAT_EQ(Input::GetAxis("YoPADX"), 4.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::pointerEvents().empty());  // the UI sees neither the button nor the look
    // Now the release comes first, so the 6 pixels are ordinary motion again. The UI gets that one
    // move and no release, just as it was never told of the press.
    Send({MouseButton(SDL_BUTTON_RIGHT, false, 14, 10), MouseMove(20, 10, 6, 0)});
    EXPECT_FLOAT_EQ(Input::GetAxis("YoPADX"), 0.0f);
    EXPECT_THAT(PointerKinds(), testing::ElementsAre(PointerEvent::Kind::Move));
}

TEST_F(DevicesTest, GamepadSticksTriggersAndButtonsFeedTheNamedInputs) {
    Send({PadAxis(7, SDL_CONTROLLER_AXIS_LEFTX, kFull / 2), PadAxis(7, SDL_CONTROLLER_AXIS_LEFTY, -kFull)});
    // Half of 32767 is about 0.5. The dead zone of 0.2 is taken off and the rest stretched back to
    // full range: 0.3 / 0.8 = 0.375. The tolerance covers the integer halving.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), (0.5f - 0.2f) / 0.8f, 1e-3f);  // past the dead zone
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);                       // stick pushed up
    EXPECT_TRUE(Input::GetButtonDown("Vertical"));
    // 0.375 is below the 0.5 at which an axis counts as a pressed button.
    EXPECT_FALSE(Input::GetButton("Horizontal"));  // under the button's half-way mark

    // About 0.1 of full push, less than the 0.2 dead zone, so it reads exactly zero and not a
    // small drift.
    Send({PadAxis(7, SDL_CONTROLLER_AXIS_LEFTX, kFull / 10)});
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);  // inside the dead zone

    Send({PadAxis(7, SDL_CONTROLLER_AXIS_RIGHTX, kFull), PadAxis(7, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kFull)});
    // A full push reads 24 in a frame of 1/60 s, in the same drag pixels as the mouse look.
    EXPECT_FLOAT_EQ(Input::GetAxis("YoPADX"), 24.0f);
    EXPECT_TRUE(Input::GetButtonDown("Run"));
    Send({PadButton(7, SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_TRUE(Input::GetButtonDown("Interact"));
    // The left stick is still pushed up at this point, because a stick sends events only when it
    // changes. That is why Vertical has something to let go of below.
    EXPECT_EQ(devices->gamepadCount(), 1);

    // Unplugged: everything it held lets go.
    Send({PadRemoved(7)});
    EXPECT_TRUE(Input::GetButtonUp("Interact"));
    EXPECT_TRUE(Input::GetButtonUp("Run"));
    EXPECT_TRUE(Input::GetButtonUp("Vertical"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("YoPADX"), 0.0f);
    EXPECT_EQ(devices->gamepadCount(), 0);
}

TEST_F(DevicesTest, FingersBecomeTouchesAndPointers) {
    Send({Finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 502, 0.75f, 0.25f)});
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL's own finger ids, 501 and 502 here, are replaced by small numbers in order of arrival.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // 0.25 of 1280 is 320, and 0.5 of 720 is 360 from either edge. The second finger shows the
    // flip: 0.25 from the top is 0.75 from the bottom, 540.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(320, 360));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(960, 540));
    ASSERT_EQ(Input::pointerEvents().size(), 2u);
    EXPECT_EQ(Input::pointerEvents()[1].pointerId, 1);

    Send({Finger(SDL_FINGERMOTION, 501, 0.3f, 0.5f)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From 0.25 to 0.3 is 0.05 of the width, 64 pixels.
    EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 64.0f, 1e-3f);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Send({Finger(SDL_FINGERUP, 501, 0.3f, 0.5f)});
    // A lifted finger stays in the list for the frame that reports its end and is gone in the
    // next, which the empty Send below shows.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_THAT(PointerKinds(), testing::ElementsAre(PointerEvent::Kind::Up));
    Send({});
    ASSERT_EQ(Input::touchCount(), 1);
    // A new finger takes the lowest free number.
    Send({Finger(SDL_FINGERDOWN, 503, 0.5f, 0.5f)});
    // Finger 502 still holds number 1, so 0, freed by finger 501, goes to the newcomer.
    EXPECT_EQ(Input::pointerEvents().at(0).pointerId, 0);

    // The mouse clicks SDL makes up from touches move the mouse, not the UI a second time.
    Send({MouseButton(SDL_BUTTON_LEFT, true, 640, 360, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::pointerEvents().empty());
}

TEST_F(DevicesTest, LosingFocusLetsGoOfEverythingHeld) {
    Send({Key(SDL_SCANCODE_E, true), Key(SDL_SCANCODE_W, true), MouseButton(SDL_BUTTON_LEFT, true, 5, 5),
          Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f), PadButton(1, SDL_CONTROLLER_BUTTON_Y, true)});
    Send({FocusLost()});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    EXPECT_TRUE(Input::GetButtonUp("Interact"));
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    // A touch cut off this way ends as Canceled, not Ended, so game code can tell it from a finger
    // that was really lifted.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // One release for the left mouse button and one for the finger. Keys and pad buttons are not
    // pointers and add none.
    EXPECT_THAT(PointerKinds(), testing::ElementsAre(PointerEvent::Kind::Up, PointerEvent::Kind::Up));
}

TEST_F(DevicesTest, DevicesLeaveAloneWhatScriptsAndTheUiSet) {
    // The script holds Interact and sets Horizontal directly in frame 1 and never lets go, so any
    // later change would have to come from the devices.
    engine->AddSystem(std::make_unique<InputScriptPlayer>(
        InputScript::Parse("frame 1 press Interact\nframe 1 axis Horizontal 0.5\n", "test.input",
                           {devices->bindings(), {1280, 720}})));
    Frames(1);
    // A key, a mouse move and a barely touched stick, about 0.03 of full push: events that have
    // nothing to do with what the script set. The devices must write what changed, not every named
    // input on every frame.
    Send({Key(SDL_SCANCODE_F, true), MouseMove(1, 1, 1, 1), PadAxis(2, SDL_CONTROLLER_AXIS_RIGHTY, 1000)});
    Send({Key(SDL_SCANCODE_F, false)});
    EXPECT_TRUE(Input::GetButton("Interact"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    // Until a device moves it.
    Send({Key(SDL_SCANCODE_D, true)});
    // The device's value replaces the script's 0.5 and is not added to it.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

}  // namespace
