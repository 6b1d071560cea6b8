#pragma once
// How the keyboard, mouse, gamepads and touch screen drive the named inputs the game
// reads ("Interact", "Horizontal", "YoPADX", ...), from content/input/bindings.json:
//
//   {"lookButton": 1,
//    "buttons": {"Interact": {"keys": ["E"], "mouse": [0], "gamepad": ["a", "righttrigger"]},
//                "Horizontal": {"axis": "Horizontal", "threshold": 0.5}},
//    "axes": {"Horizontal": {"positive": ["D", "RightArrow"], "negative": ["A", "LeftArrow"],
//                            "gamepad": [{"axis": "leftx", "deadZone": 0.2}]},
//             "YoPADX": {"mouse": [{"motion": "x", "look": true}],
//                        "gamepad": [{"axis": "rightx", "scale": 24}],
//                        "touch": [{"motion": "x", "region": [0.5, 0, 1, 1]}]}}}
//
// Buttons: held while any of their keys, mouse buttons (0 left, 1 right, 2 middle),
// gamepad buttons (SDL names: a, b, x, y, back, start, leftstick, rightshoulder,
// dpup, ...) or triggers (lefttrigger, righttrigger; past half-way) is held, or,
// with "axis", while any key of that axis is held or its sticks are pushed at least
// "threshold" (default 0.5) either way.
//
// Axes: keys and gamepad buttons ("gamepadPositive", "gamepadNegative": ["dpup"])
// give +1/-1; gamepad axes (leftx, lefty, rightx, righty, lefttrigger,
// righttrigger) give -1..1 past their "deadZone" (default 0.15), times "scale"
// (default 1), negated with "invert" (SDL's sticks point y down). These are levels
// that hold while the key or stick does. Motion sources add per-frame amounts:
// "mouse" motion x, y (counts, y up) or wheel (notches), and "touch" motion x, y of
// fingers that went down inside "region" (x0, y0, x1, y1 as fractions of the screen,
// origin bottom-left), in pixels; each times "scale".
//
// Look motion ("look": true) is the mouse turning the view: it is fed only while
// the cursor is locked or "lookButton" is held (-1: only when locked), and it is
// scaled to read as the touch drag the game's look expects: pixels per frame at 60
// frames a second, whatever the frame rate (counts x scale x (1/60 s) / frame time),
// so a look that multiplies by the frame time turns by the same angle for the same
// hand movement at any frame rate. With the game's default sensitivity of 5 degrees
// per second per pixel, one mouse count turns the view 5/60 degree (about 4,300
// counts, 14 cm at 800 dpi, for a full turn); the gamepad's look stick at scale 24
// turns it 120 degrees a second.

#include "platform/core/Input.h"
#include "platform/core/JsonReader.h"
#include "platform/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct GamepadAxisSource {
    int axis = 0;  // SDL_GameControllerAxis
    float scale = 1.0f;
    float deadZone = 0.15f;
    bool invert = false;
};

struct MotionSource {
    enum class Kind { MouseX, MouseY, Wheel, TouchX, TouchY };
    Kind kind = Kind::MouseX;
    float scale = 1.0f;
    bool look = false;
    Vec4 region{0.0f, 0.0f, 1.0f, 1.0f};  // touch only
};

struct ButtonBinding {
    std::string name;
    std::vector<KeyCode> keys;
    std::vector<int> mouseButtons;
    std::vector<int> gamepadButtons;   // SDL_GameControllerButton
    std::vector<int> gamepadTriggers;  // SDL_GameControllerAxis
    std::string axis;                  // held while this axis is pushed
    float threshold = 0.5f;
};

struct AxisBinding {
    std::string name;
    std::vector<KeyCode> positive, negative;
    std::vector<int> positivePad, negativePad;  // SDL_GameControllerButton: the d-pad, say
    std::vector<GamepadAxisSource> gamepad;
    std::vector<MotionSource> motion;
};

class InputBindings {
public:
    // A bad entry is logged as an error ("InputBindings:: FILE: button 'X', field
    // 'keys[0]': unknown key ...; the button is left unbound.") and left out, the rest
    // stay bound. Throws DataError for a document that is not an object.
    static InputBindings Parse(const Json& doc, const std::string& file);
    // The same, all or nothing: throws DataError at the first fault.
    static InputBindings ParseStrict(const Json& doc, const std::string& file);
    // content/input/bindings.json; a file that cannot be read or parsed is logged
    // and binds nothing.
    static InputBindings LoadContent();

    // The player's own bindings, kept in the config folder once he rebinds anything.
    static std::string PlayerFile();
    // The player's file when there is one, else the content's. A player's file with
    // any fault is logged as an error naming it and the fault, and the content's
    // bindings are used for the run (the file is left for the player to mend; the
    // next save replaces it). Buttons and axes the file does not name (ones the game
    // gained after it was saved) are bound as the content binds them.
    static InputBindings LoadForPlayer();
    // Writes these bindings as the player's file, durably; "" or what went wrong.
    std::string SaveForPlayer() const;
    // Removes the player's file, so the next run binds the content's again; "" or
    // what went wrong.
    static std::string ForgetPlayerFile();

    // The document form Parse reads.
    Json ToJson() const;

    const AxisBinding* FindAxis(std::string_view name) const;
    AxisBinding* FindAxis(std::string_view name);
    ButtonBinding* FindButton(std::string_view name);

    std::vector<ButtonBinding> buttons;
    std::vector<AxisBinding> axes;
    int lookButton = -1;
};

// The names bindings files use for a gamepad's buttons, triggers and sticks ("a",
// "lefttrigger", "leftx"); "" for none.
std::string GamepadButtonName(int button);
std::string GamepadAxisName(int axis);
// And back: the SDL id of a name, -1 for none.
int GamepadButtonFromName(const std::string& name);
int GamepadAxisFromName(const std::string& name);

}  // namespace platform
