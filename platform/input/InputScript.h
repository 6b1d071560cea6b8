#pragma once
// Scripted input for headless runs, bots and bug reproductions (--input FILE).
// One event per line, at a frame or a time of the frame clock:
//   frame 10 press Interact          named button down (held until released)
//   frame 12 release Interact
//   frame 20 tap "Put In Inventory"   down this frame, up the next
//   1.5s axis Horizontal 0.5          named axis value (stays until changed)
//   frame 30 key F down | up | tap    as that key on the keyboard, through the bindings
//   frame 40 mouse move 640 360       pointer position in pixels, origin bottom-left
//   frame 41 mouse down 0 | up 0      mouse button 0-2 (also a UI pointer event)
//   frame 50 touch down 100 200 [finger] | touch move ... | touch up ...
//   frame 55 pad dpdown down | up | tap  a gamepad button (SDL names), through the bindings
//   frame 56 pad leftx 0.8               a gamepad stick or trigger, -1..1 (stays until changed)
//   frame 60 quit
// '#' starts a comment; names with spaces are quoted. Buttons and axes are the ones
// the bindings name, axis values stay within what the devices can give that axis,
// and positions lie on the screen; anything else is an error naming file and line.

#include "platform/core/Engine.h"
#include "platform/math/Math.h"

#include <string>
#include <vector>

namespace platform {

class InputBindings;

struct ScriptedInput {
    enum class Kind {
        Press,
        Release,
        Tap,
        Axis,
        KeyDown,
        KeyUp,
        KeyTap,
        MouseMove,
        MouseDown,
        MouseUp,
        TouchDown,
        TouchMove,
        TouchUp,
        PadDown,
        PadUp,
        PadTap,
        PadAxis,
        Quit
    };
    int line = 0;
    int frame = -1;       // when >= 0
    double seconds = -1;  // when >= 0
    Kind kind = Kind::Press;
    std::string name;
    float value = 0;
    Vec2 position{0.0f};
    int id = 0;  // mouse button, finger, gamepad button or axis
};

class InputScript {
public:
    // What a script is checked against.
    struct Limits {
        const InputBindings& bindings;  // the named buttons and axes, and each axis's reach
        Vec2i screen;                   // pixels
    };
    // Throws std::runtime_error "FILE:LINE: what is wrong".
    static InputScript Parse(const std::string& text, const std::string& fileName, const Limits& limits);
    static InputScript Load(const std::string& file, const Limits& limits);
    const std::vector<ScriptedInput>& events() const { return events_; }

private:
    std::vector<ScriptedInput> events_;
};

// Plays a script into the engine's input, frame by frame; keys go through the
// engine's input devices when it has them, as the keyboard's own would.
class InputScriptPlayer : public EngineSystem {
public:
    explicit InputScriptPlayer(const InputScript& script);
    void PollInput() override;
    bool finished() const {
        return nextFrameEvent_ >= byFrame_.size() && nextTimeEvent_ >= byTime_.size() && pendingTaps_.empty();
    }

private:
    void Apply(const ScriptedInput& e);
    static void Key(const ScriptedInput& e, bool down);
    static void PadButton(const ScriptedInput& e, bool down);
    std::vector<ScriptedInput> byFrame_, byTime_;
    size_t nextFrameEvent_ = 0, nextTimeEvent_ = 0;
    std::vector<ScriptedInput> pendingTaps_;
};

}  // namespace platform
