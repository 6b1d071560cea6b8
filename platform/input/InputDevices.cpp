/*
 * Queues SDL events as they arrive and, once per PollInput, turns them into key, mouse, touch,
 * pointer, button and axis calls on Input. Translate first records what each device holds, and the
 * Feed methods then work out every bound name from that record and send only what differs from the
 * value last sent. Mouse, wheel and finger motion is summed over the frame's events, sent once and
 * cleared. The order within a poll matters: events, held axes, motion, then the cursor. Scripted
 * presses skip the queue but share the same handling, so they behave like real ones.
 */
#include "platform/input/InputDevices.h"

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/RunOptions.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemRegistry.h"
#include "platform/input/Cursor.h"
#include "platform/input/SdlEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Relies on the KeyCode values of a run (A to Z, Alpha1 to Alpha9, F1 to F12) being consecutive,
// as SDL's scancodes are.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

// Scancodes name a key's place on the keyboard, not the letter printed on it. SDL_SCANCODE_C is 2
// past A, so it gives Offset(KeyCode::A, 2). Keys without a match give None, which PressKey
// ignores.
KeyCode KeyFromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return Offset(KeyCode::A, sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return Offset(KeyCode::Alpha1, sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return Offset(KeyCode::F1, sc - SDL_SCANCODE_F1);
    switch (sc) {
        // SDL puts 0 after 9, so it cannot join the 1 to 9 range above.
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

// SDL counts left, middle, right as 1, 2, 3; here right comes before middle. The result indexes
// the three-entry mouse arrays, so callers must drop -1 first.
int MouseIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// With deadZone 0.2 and scale 24, a raw -0.6 becomes -(0.6 - 0.2) / 0.8 = -0.5, then -12, or 12
// when inverted. As raw lies in -1..1, a deadZone of 1 returns 0 here before the division by zero
// could happen.
float Shaped(float raw, const GamepadAxisSource& s) {
    const float magnitude = std::abs(raw);
    if (magnitude <= s.deadZone) return 0.0f;
    // Rescaled so the stick still reaches 1 at the end of its travel.
    const float v = std::copysign((magnitude - s.deadZone) / (1.0f - s.deadZone), raw);
    return (s.invert ? -v : v) * s.scale;
}

}  // namespace

// The furthest keys and sticks together may push the axis: the largest scale, but at least 1 so
// that a key still gives its full 1. Scales 0.5 and 24 give 24; 0.5 alone gives 1.
float HeldAxisLimit(const AxisBinding& axis) {
    float limit = 1.0f;
    for (const GamepadAxisSource& s : axis.gamepad) limit = std::max(limit, std::abs(s.scale));
    return limit;
}

namespace {

// Look motion is scaled as the touch drag of a 60 frames-a-second screen.
constexpr float kDragFrame = 1.0f / 60.0f;
// Also the push a trigger or stick must pass to be heard while listening.
constexpr float kTriggerPressed = 0.5f;

}  // namespace

// Holds what the devices are doing now, what was last sent to Input and what was last asked of
// SDL's cursor; the gaps between these decide which calls are made.
struct InputDevices::State {
    struct Pad {
        // Stays null in an entry made by a button or axis event instead of an opened device, as
        // for the scripted pad, so check it before closing.
        SDL_GameController* controller = nullptr;
        bool buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
        float axes[SDL_CONTROLLER_AXIS_MAX] = {};
        bool AnyHeld(const std::vector<int>& list) const {
            return std::any_of(list.begin(), list.end(), [&](int b) { return buttons[b]; });
        }
    };
    // One finger on the screen. The start is kept because a touch region is tested against where
    // the drag began, not where it is now.
    struct Finger {
        int index = 0;
        Vec2 start{0.0f};
        Vec2 position{0.0f};
    };
    // One step of a drag; a finger adds one for each motion event, so a frame can hold several for
    // the same finger.
    struct FingerMove {
        Vec2 start;
        Vec2 delta;
    };

    InputBindings bindings;
    bool hardware = false;
    // True only after SDL started the subsystem, so that the destructor's quit matches a
    // successful start.
    bool gamepadSubsystem = false;
    int hubToken = 0;
    // Filled by the event hub's callback and emptied by PollInput.
    std::vector<SDL_Event> queue;

    bool keys[static_cast<int>(KeyCode::Count)] = {};
    bool mouse[3] = {};
    // Keyed by SDL's instance id, which stays with a pad while it is connected, unlike the device
    // index an added event carries.
    std::map<SDL_JoystickID, Pad> pads;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, Finger> fingers;
    std::vector<FingerMove> fingerMoves;  // this frame's
    Vec2 mouseMotion{0.0f};               // this frame's, in counts, y up
    Vec2 lookMotion{0.0f};                // the part of it made while looking
    float wheel = 0.0f;

    // What Input was last told for each name. A name not yet here counts as released, or as 0 for
    // an axis.
    std::map<std::string, bool, std::less<>> buttonsFed;
    std::map<std::string, float, std::less<>> axesFed;

    bool listening = false;
    // Waits here until TakeHeard collects it or a new Listen(true) drops it.
    std::optional<HeardInput> heard;
    // Heard presses whose releases are not to reach anything either.
    bool heardKeys[static_cast<int>(KeyCode::Count)] = {};
    bool heardMouse[3] = {};

    // While listening, takes a press for rebinding; true when it was taken.
    bool Hear(HeardInput::Kind kind, int code, int sign = 1) {
        if (!listening) return false;
        heard = HeardInput{kind, code, sign};
        // The first press ends listening, so one Listen(true) yields at most one input.
        listening = false;
        return true;
    }

    // The cursor state last applied, so that SDL is called only on a change. SDL shows the cursor
    // at first, hence the true below.
    bool relativeApplied = false;
    bool confinedApplied = false;
    bool visibleApplied = true;

    bool Looking() const {
        // The test for a negative lookButton must come before the array access, since -1 means no
        // button.
        return Cursor::lockState() == CursorLockMode::Locked ||
               (bindings.lookButton >= 0 && mouse[bindings.lookButton]);
    }

    // Turns window points with y down into screen pixels with y up. In an 800x600 window drawn at
    // 1600x1200, the point (100, 50) becomes (200, 1200 - 100) = (200, 1100). Without hardware or
    // a window the scale stays 1 and only y is flipped.
    Vec2 WindowToPixels(Uint32 windowId, float x, float y) const {
        float sx = 1.0f, sy = 1.0f;
        if (hardware)
            if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
                int w = 0, h = 0;
                SDL_GetWindowSize(window, &w, &h);
                // HiDPI: the drawable (Screen) may have more pixels than the window has points.
                if (w > 0 && h > 0) {
                    sx = static_cast<float>(Screen::width()) / static_cast<float>(w);
                    sy = static_cast<float>(Screen::height()) / static_cast<float>(h);
                }
            }
        return {x * sx, static_cast<float>(Screen::height()) - y * sy};
    }

    // SDL gives finger positions as fractions of the window with y down: (0.25, 0.1) on a 1000x500
    // screen is (250, 450).
    static Vec2 TouchToPixels(float x, float y) {
        return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
    }

    // Adds up the keys and every pad, then clamps. Several positive keys count once, D with A
    // gives 0, and D with a full stick at scale 1 gives 2, cut to 1.
    float HeldAxis(const AxisBinding& a) const {
        auto anyHeld = [&](const std::vector<KeyCode>& ks) {
            return std::any_of(ks.begin(), ks.end(), [&](KeyCode k) { return keys[static_cast<int>(k)]; });
        };
        float value = (anyHeld(a.positive) ? 1.0f : 0.0f) - (anyHeld(a.negative) ? 1.0f : 0.0f);
        for (const auto& [id, pad] : pads) {
            value += (pad.AnyHeld(a.positivePad) ? 1.0f : 0.0f) - (pad.AnyHeld(a.negativePad) ? 1.0f : 0.0f);
            for (const GamepadAxisSource& s : a.gamepad) value += Shaped(pad.axes[s.axis], s);
        }
        const float limit = HeldAxisLimit(a);
        return std::clamp(value, -limit, limit);
    }

    // Works from the whole device state and not from the latest event, so letting go of one of two
    // held keys keeps the button held.
    bool ButtonHeld(const ButtonBinding& b) const {
        for (KeyCode k : b.keys)
            if (keys[static_cast<int>(k)]) return true;
        for (int m : b.mouseButtons)
            if (mouse[m]) return true;
        for (const auto& [id, pad] : pads) {
            for (int button : b.gamepadButtons)
                if (pad.buttons[button]) return true;
            for (int trigger : b.gamepadTriggers)
                if (pad.axes[trigger] > kTriggerPressed) return true;
        }
        if (!b.axis.empty())
            if (const AxisBinding* a = bindings.FindAxis(b.axis)) {
                // Any of the axis's keys or pad buttons holds it, even two that cancel out (A and D).
                for (const auto* ks : {&a->positive, &a->negative})
                    for (KeyCode k : *ks)
                        if (keys[static_cast<int>(k)]) return true;
                for (const auto& [id, pad] : pads)
                    if (pad.AnyHeld(a->positivePad) || pad.AnyHeld(a->negativePad)) return true;
                // Only sticks are left to decide here. The threshold is compared with the scaled
                // and clamped sum, inclusive and in either direction, so -0.5 meets 0.5.
                return std::abs(HeldAxis(*a)) >= b.threshold;
            }
        return false;
    }

    // After every device change, so a press and release within one frame still
    // reaches Input as both edges.
    void FeedButtons(Input& in) {
        for (const ButtonBinding& b : bindings.buttons) {
            const bool held = ButtonHeld(b);
            // A new name starts as false, so a button that was never held sends nothing.
            bool& fed = buttonsFed[b.name];
            if (held != fed) {
                in.SetButton(b.name, held);
                fed = held;
            }
        }
    }

    // The levels keys and sticks hold the axes at, when they change.
    void FeedHeldAxes(Input& in) {
        for (const AxisBinding& a : bindings.axes) {
            const float held = HeldAxis(a);
            // Inserts 0 only for a name not seen before. The exact comparison below is enough, as
            // it asks just whether the value is still the one last sent.
            auto fed = axesFed.try_emplace(a.name, 0.0f).first;
            if (held != fed->second) {
                in.SetAxis(a.name, held);
                fed->second = held;
            }
        }
    }

    // This frame's motion: the mouse, the wheel and finger drags.
    void FeedMotion(Input& in, float frameTime) {
        // A 1/120 s frame doubles the counts and a 1/30 s frame halves them, so 10 counts read as
        // 20 or 5. The clamp avoids a division by zero and keeps a very short or long frame from
        // distorting the view's turn.
        const float lookScale = kDragFrame / std::clamp(frameTime, 0.001f, 0.25f);
        const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        for (const AxisBinding& a : bindings.axes) {
            float motion = 0.0f;
            for (const MotionSource& s : a.motion) {
                float amount = 0.0f;
                switch (s.kind) {
                    case MotionSource::Kind::MouseX:
                        amount = s.look ? lookMotion.x * lookScale : mouseMotion.x;
                        break;
                    case MotionSource::Kind::MouseY:
                        amount = s.look ? lookMotion.y * lookScale : mouseMotion.y;
                        break;
                    case MotionSource::Kind::Wheel:
                        amount = wheel;
                        break;
                    case MotionSource::Kind::TouchX:
                    case MotionSource::Kind::TouchY:
                        for (const FingerMove& m : fingerMoves) {
                            // The region holds x0, y0, x1, y1 in x, y, z, w, edges included. As
                            // the start is tested, a drag that leaves the region keeps counting
                            // and one that enters it from outside never does.
                            const Vec2 at = m.start / screen;
                            if (at.x >= s.region.x && at.x <= s.region.z && at.y >= s.region.y &&
                                at.y <= s.region.w)
                                amount += s.kind == MotionSource::Kind::TouchX ? m.delta.x : m.delta.y;
                        }
                        break;
                }
                motion += amount * s.scale;
            }
            if (motion != 0.0f) in.AddAxisDelta(a.name, motion);
        }
        // Cleared only after every axis has read them, because two axes may use the same motion.
        mouseMotion = lookMotion = Vec2(0.0f);
        wheel = 0.0f;
        fingerMoves.clear();
    }

    // Serves both queued events and the public PressKey. It feeds axes as well as buttons at once,
    // so a key tapped within one frame still moves its axis before going back.
    void PressKey(KeyCode k, bool down, Input& in) {
        if (k == KeyCode::None) return;
        bool& wasHeard = heardKeys[static_cast<int>(k)];
        // A heard press leaves keys untouched and marks the key, so that neither Input nor a
        // binding sees it.
        if (down && Hear(HeardInput::Kind::Key, static_cast<int>(k))) {
            wasHeard = true;
            return;
        }
        // Swallows the release that belongs to a heard press and clears the mark in the same step,
        // so the key's next press works normally.
        if (!down && std::exchange(wasHeard, false)) return;
        keys[static_cast<int>(k)] = down;
        in.SetKey(k, down);
        FeedButtons(in);
        FeedHeldAxes(in);
    }

    // The lowest number not in use: with fingers 0 and 2 down, the next gets 1. The loop ends
    // because the map is finite.
    int FreeFingerIndex() const {
        for (int i = 0;; ++i)
            if (std::none_of(fingers.begin(), fingers.end(),
                             [&](const auto& f) { return f.second.index == i; }))
                return i;
    }

    // Used when the window loses focus, so that nothing stays held if its release never arrives.
    void ReleaseEverything(Input& in) {
        for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k)
            if (keys[k]) {
                keys[k] = false;
                in.SetKey(static_cast<KeyCode>(k), false);
            }
        for (int b = 0; b < 3; ++b)
            if (mouse[b]) {
                mouse[b] = false;
                in.SetMouseButton(b, false);
                // Mouse buttons use pointer ids -1, -2 and -3, leaving 0 and up to fingers.
                // Translate sends no Down for the look button, so it gets no Up here.
                if (b != bindings.lookButton)
                    in.PushPointerEvent({PointerEvent::Kind::Up, -1 - b, Input::mousePosition(), {}});
            }
        for (const auto& [key, f] : fingers) {
            in.SetTouch(f.index, f.position, TouchPhase::Canceled);
            in.PushPointerEvent({PointerEvent::Kind::Up, f.index, f.position, {}});
        }
        // A finger still on the glass has no entry now, so Translate drops its motion and release
        // until it touches again.
        fingers.clear();
        // Pads stay open and listed; only what they hold is reset.
        for (auto& [id, pad] : pads) {
            std::fill(std::begin(pad.buttons), std::end(pad.buttons), false);
            std::fill(std::begin(pad.axes), std::end(pad.axes), 0.0f);
        }
        // Buttons let go at once; the held axes follow when PollInput feeds them after the queue.
        FeedButtons(in);
    }

    // Handles one event: device state changes first, then the buttons are fed from it. Pad events
    // leave held axes to the caller, which must call FeedHeldAxes afterwards.
    void Translate(const SDL_Event& e, Input& in) {
        switch (e.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeats are dropped; otherwise a key already held when listening starts
                // would be heard as a new press.
                if (!e.key.repeat)
                    PressKey(KeyFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN, in);
                return;
            case SDL_MOUSEMOTION: {
                const Vec2 at = WindowToPixels(e.motion.windowID, static_cast<float>(e.motion.x),
                                               static_cast<float>(e.motion.y));
                // SDL also makes mouse events from touches. They only move the mouse position, as
                // the finger events already count the drag.
                if (e.motion.which == SDL_TOUCH_MOUSEID) {
                    in.SetMousePosition(at);
                    return;
                }
                const Vec2 delta(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel));
                mouseMotion += delta;
                // Decided event by event: with 5 counts before the look button goes down and 7
                // after, mouseMotion gets 12 and lookMotion 7. While looking, the mouse position
                // and the pointer stay where they were.
                if (Looking()) {
                    lookMotion += delta;
                    return;
                }
                in.SetMousePosition(at);
                in.PushPointerEvent({PointerEvent::Kind::Move, -1, at, {}});
                return;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int b = MouseIndex(e.button.button);
                if (b < 0) return;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                const bool fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
                // Mouse presses made from touches are not heard, so tapping the screen while
                // listening does not bind the left button.
                if (down && !fromTouch && Hear(HeardInput::Kind::MouseButton, b)) {
                    heardMouse[b] = true;
                    return;
                }
                if (!down && std::exchange(heardMouse[b], false)) return;
                // The look button and a locked cursor turn the view; the UI never sees them.
                const bool pointer =
                    !fromTouch && b != bindings.lookButton && Cursor::lockState() != CursorLockMode::Locked;
                mouse[b] = down;
                in.SetMouseButton(b, down);
                // A look press leaves the mouse position alone. A touch-made press moves it but
                // sends no pointer event, since the finger event sends its own.
                if (pointer || fromTouch) {
                    const Vec2 at = WindowToPixels(e.button.windowID, static_cast<float>(e.button.x),
                                                   static_cast<float>(e.button.y));
                    in.SetMousePosition(at);
                    if (pointer)
                        in.PushPointerEvent(
                            {down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, -1 - b, at, {}});
                }
                FeedButtons(in);
                return;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
                // SDL reverses the amounts when the system's scrolling is flipped; this turns them
                // back, so the sign means the same on every setup.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                const Vec2 scroll(e.wheel.preciseX * flip, e.wheel.preciseY * flip);
                in.AddScroll(scroll);
                wheel += scroll.y;
                // Input still gets the scroll while looking; only the pointer event is held back.
                if (!Looking())
                    in.PushPointerEvent({PointerEvent::Kind::Scroll, -1, Input::mousePosition(), scroll});
                return;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // made up from the mouse
                const auto key = std::make_pair(e.tfinger.touchId, e.tfinger.fingerId);
                const Vec2 at = TouchToPixels(e.tfinger.x, e.tfinger.y);
                if (e.type == SDL_FINGERDOWN) {
                    // The number is picked before the finger is stored, so it does not count
                    // itself. Position starts equal to start, so the first move is measured from
                    // the touch.
                    const Finger f{FreeFingerIndex(), at, at};
                    fingers[key] = f;
                    in.SetTouch(f.index, at, TouchPhase::Began);
                    in.PushPointerEvent({PointerEvent::Kind::Down, f.index, at, {}});
                    return;
                }
                auto it = fingers.find(key);
                if (it == fingers.end()) return;  // went down before we were listening
                Finger& f = it->second;
                // Must come before position is overwritten. A release adds its last step too, so
                // the moves sum to the whole drag.
                fingerMoves.push_back({f.start, at - f.position});
                f.position = at;
                const bool up = e.type == SDL_FINGERUP;
                in.SetTouch(f.index, at, up ? TouchPhase::Ended : TouchPhase::Moved);
                in.PushPointerEvent(
                    {up ? PointerEvent::Kind::Up : PointerEvent::Kind::Move, f.index, at, {}});
                // Comes last because f refers to the entry being erased.
                if (up) fingers.erase(it);
                return;
            }
            case SDL_CONTROLLERDEVICEADDED: {
                if (!gamepadSubsystem) return;
                // For an added event this is a device index, while removal and input events carry
                // the instance id, so the id is looked up from the opened controller.
                SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
                if (!c) {
                    Debug::LogWarning(std::string("InputDevices:: a gamepad could not be opened: ") +
                                      SDL_GetError());
                    return;
                }
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                Pad& pad = pads[id];
                if (pad.controller) {
                    // SDL counts how often a controller is opened, so this close undoes just the
                    // second open and the first handle stays valid.
                    SDL_GameControllerClose(c);  // already open: SDL reports pads present at start-up twice
                    return;
                }
                pad.controller = c;
                const char* name = SDL_GameControllerName(c);
                Debug::Log(std::string("InputDevices:: gamepad '") + (name ? name : "unknown") +
                           "' connected");
                return;
            }
            case SDL_CONTROLLERDEVICEREMOVED: {
                auto it = pads.find(e.cdevice.which);
                if (it == pads.end()) return;
                if (it->second.controller) SDL_GameControllerClose(it->second.controller);
                // What the pad held goes with its entry, so the FeedButtons call below releases
                // buttons that only this pad was holding.
                pads.erase(it);
                Debug::Log("InputDevices:: a gamepad was disconnected");
                FeedButtons(in);
                return;
            }
            case SDL_CONTROLLERAXISMOTION: {
                if (e.caxis.axis >= SDL_CONTROLLER_AXIS_MAX) return;
                // The range is -32768 to 32767, so a full push one way would come out just past -1
                // without the clamp.
                const float value = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
                float& held = pads[e.caxis.which].axes[e.caxis.axis];
                // Only crossing half-way counts: 0.4 to 0.6 is heard, 0.6 to 0.7 is not. A stick
                // already pushed when listening starts must come back first.
                if (listening && std::abs(value) > kTriggerPressed && std::abs(held) <= kTriggerPressed) {
                    const bool trigger = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
                                         e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
                    Hear(trigger ? HeardInput::Kind::GamepadTrigger : HeardInput::Kind::GamepadStick,
                         e.caxis.axis, value > 0.0f ? 1 : -1);
                }
                // Stored even when the push was heard, because the next event's crossing test
                // compares with it.
                held = value;
                FeedButtons(in);
                return;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                if (e.cbutton.button >= SDL_CONTROLLER_BUTTON_MAX) return;
                const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
                // Needs no mark for the release, unlike keys and mouse buttons: the press was
                // never stored, so the release writes false over false and nothing is sent.
                if (down && Hear(HeardInput::Kind::GamepadButton, e.cbutton.button)) return;
                pads[e.cbutton.which].buttons[e.cbutton.button] = down;
                FeedButtons(in);
                return;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything(in);
                return;
            default:
                return;
        }
    }

    // The cursor as the game and the look button want it; windowed runs only.
    void ApplyCursor() {
        if (!hardware) return;
        // Relative mode serves both a locked cursor and a held look button, so it ends only when
        // neither applies.
        const bool relative = Looking();
        if (relative != relativeApplied) {
            SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
            relativeApplied = relative;
        }
        const bool confined = Cursor::lockState() == CursorLockMode::Confined;
        // With no focused window the applied flag stays as it was, so the change is tried again at
        // the next poll.
        if (confined != confinedApplied)
            if (SDL_Window* window = SDL_GetKeyboardFocus()) {
                SDL_SetWindowGrab(window, confined ? SDL_TRUE : SDL_FALSE);
                confinedApplied = confined;
            }
        if (Cursor::visible() != visibleApplied) {
            SDL_ShowCursor(Cursor::visible() ? SDL_ENABLE : SDL_DISABLE);
            visibleApplied = Cursor::visible();
        }
    }
};

InputDevices::InputDevices(InputBindings bindings, bool useHardware) : s_(std::make_unique<State>()) {
    s_->bindings = std::move(bindings);
    s_->hardware = useHardware;
    if (useHardware) {
        // Zero means success. On failure the keyboard, mouse and touch still work, and added
        // gamepads are ignored.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
            s_->gamepadSubsystem = true;
        else
            Debug::LogWarning(std::string("InputDevices:: gamepads are not available: ") + SDL_GetError());
    }
    State* s = s_.get();
    // The callback only stores events, so Input changes during PollInput and not whenever SDL
    // happens to deliver. It holds a plain pointer to the state, so it must be unsubscribed before
    // the state is freed. An event type handled in Translate must be listed here too.
    s_->hubToken = SdlEventHub::Subscribe([s](const SDL_Event& e) {
        switch (e.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEWHEEL:
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERAXISMOTION:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
            case SDL_WINDOWEVENT:
                s->queue.push_back(e);
                break;
            default:
                break;
        }
    });
}

// Unsubscribes first so that no event reaches a state being freed, and closes the controllers
// before shutting down the subsystem they belong to.
InputDevices::~InputDevices() {
    SdlEventHub::Unsubscribe(s_->hubToken);
    for (auto& [id, pad] : s_->pads)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
    if (s_->relativeApplied) SDL_SetRelativeMouseMode(SDL_FALSE);
    if (s_->gamepadSubsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::unique_ptr<InputDevices> InputDevices::ForRun(const RunOptions& options) {
    Cursor::Reset();
    return std::make_unique<InputDevices>(InputBindings::LoadForPlayer(), !options.headless);
}

void InputDevices::PollInput() {
    Engine& engine = Engine::Get();
    Input& in = engine.input();
    std::vector<SDL_Event> events;
    // Takes the whole queue at once, so an event arriving during handling waits for the next poll
    // instead of growing the vector being looped over.
    events.swap(s_->queue);
    for (const SDL_Event& e : events) s_->Translate(e, in);
    // After all events, so pad axes are sent once at the frame's final level.
    s_->FeedHeldAxes(in);
    s_->FeedMotion(in, engine.time().unscaledDeltaTime);
    // Last, so the cursor follows the look button as this frame's events left it.
    s_->ApplyCursor();
}

// Takes effect at once, without waiting for PollInput.
void InputDevices::PressKey(KeyCode key, bool down) {
    s_->PressKey(key, down, Engine::Get().input());
}

namespace {
// The gamepad that input scripts and tests press; no real pad gets this id.
constexpr SDL_JoystickID kScriptedPad = -1;
}  // namespace

// Builds a real SDL event so that a scripted press can also be heard for rebinding. A button of -1
// turns into 255 and is dropped by Translate's range check. The axes are fed as well, since a pad
// button may drive one.
void InputDevices::PressGamepadButton(int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = kScriptedPad;
    e.cbutton.button = static_cast<Uint8>(button);
    s_->Translate(e, Engine::Get().input());
    s_->FeedHeldAxes(Engine::Get().input());
}

void InputDevices::MoveGamepadAxis(int axis, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = kScriptedPad;
    e.caxis.axis = static_cast<Uint8>(axis);
    // The clamp keeps the product within Sint16. The cast drops the fraction, so 0.5 becomes 16383
    // and reads back slightly below 0.5.
    e.caxis.value = static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
    s_->Translate(e, Engine::Get().input());
    s_->FeedHeldAxes(Engine::Get().input());
}

const InputBindings& InputDevices::bindings() const {
    return s_->bindings;
}

// Device state is kept across the change, so a key held during it acts through its new binding
// straight away.
void InputDevices::SetBindings(InputBindings bindings) {
    Input& in = Engine::Get().input();
    s_->bindings = std::move(bindings);
    // A name the new bindings no longer have lets go of what it held.
    for (auto& [name, fed] : s_->buttonsFed)
        if (fed && !std::any_of(s_->bindings.buttons.begin(), s_->bindings.buttons.end(),
                                [&](const ButtonBinding& b) { return b.name == name; })) {
            in.SetButton(name, false);
            // The entry stays with its new value, so a name bound again later starts from what
            // Input was last told.
            fed = false;
        }
    for (auto& [name, fed] : s_->axesFed)
        if (fed != 0.0f && !s_->bindings.FindAxis(name)) {
            in.SetAxis(name, 0.0f);
            fed = 0.0f;
        }
    // Names in both sets are worked out afresh and sent only if the new bindings change their
    // value.
    s_->FeedButtons(in);
    s_->FeedHeldAxes(in);
}

// Starting drops an earlier press nobody collected; stopping leaves one that was already heard.
void InputDevices::Listen(bool on) {
    s_->listening = on;
    if (on) s_->heard.reset();
}

bool InputDevices::listening() const {
    return s_->listening;
}

// Hands each heard input over once; empty when nothing was heard since.
std::optional<HeardInput> InputDevices::TakeHeard() {
    std::optional<HeardInput> heard = s_->heard;
    s_->heard.reset();
    return heard;
}

// Counts the scripted pad too, once one of its events has been stored.
int InputDevices::gamepadCount() const {
    return static_cast<int>(s_->pads.size());
}

namespace {
// Registers the system while globals are initialized. Only that side effect matters, so the
// variable itself is never read.
[[maybe_unused]] const bool registered = SystemRegistry::Register(
    SystemStage::InputDevices, "input devices",
    [](Engine& engine, const RunOptions& options) { engine.AddSystem(InputDevices::ForRun(options)); });
}  // namespace

}  // namespace platform
