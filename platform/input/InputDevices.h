#pragma once
// The keyboard, mouse, gamepads and touch screen of a windowed run, fed into the
// engine's Input. The window driver hands every SDL event to SdlEventHub; this
// system queues the ones it cares about and translates them at the start of the
// next frame:
// - keys by their physical position on a US layout (so W A S D walk on every
//   layout), repeats ignored;
// - the mouse: position in pixels from the bottom-left, buttons, wheel, and UI
//   pointer events (pointer -1/-2/-3 for the left/right/middle button); while the
//   mouse looks (cursor locked, or the bindings' look button held) it feeds the look
//   axes instead of the pointer;
// - game controllers through SDL's GameController API, plugged in and out at will;
// - fingers as touches and pointers 0, 1, 2... (the mouse events SDL makes up from
//   touches move the mouse but are not second pointers).
// Named buttons and axes follow the bindings (InputBindings.h). They are fed only
// when a device changes them, so input scripts, the on-screen joystick and tests can
// set the same names without being overwritten every frame. Losing the window's
// focus releases everything the devices hold.

#include "platform/core/Engine.h"
#include "platform/input/InputBindings.h"

#include <memory>
#include <optional>

namespace platform {

struct RunOptions;

// The furthest either way the devices hold an axis: 1 for keys, a stick's scale.
float HeldAxisLimit(const AxisBinding& axis);

// A press heard for rebinding: a key, a mouse button (0-2), a gamepad button or
// trigger (SDL ids, as in the bindings), or a stick pushed past half-way one way.
struct HeardInput {
    enum class Kind { Key, MouseButton, GamepadButton, GamepadTrigger, GamepadStick };
    Kind kind = Kind::Key;
    int code = 0;  // KeyCode, mouse button, SDL button or axis
    int sign = 1;  // the way a stick was pushed, as SDL reads it (+1 or -1)
};

class InputDevices final : public EngineSystem {
public:
    // `useHardware`: open game controllers and drive the cursor through SDL (windowed
    // runs). Without it only the events that reach the event hub are translated,
    // which is how tests drive it.
    InputDevices(InputBindings bindings, bool useHardware);
    ~InputDevices() override;
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    // Hardware unless headless; the content's bindings.
    static std::unique_ptr<InputDevices> ForRun(const RunOptions& options);

    void PollInput() override;
    // A key pressed or let go as if on the keyboard, with every named input bound to
    // it, at once (input scripts).
    void PressKey(KeyCode key, bool down);
    // A gamepad button pressed or let go, or a stick or trigger moved (-1..1, SDL's
    // ids and directions), on a pad of its own, as a real one would (input scripts).
    void PressGamepadButton(int button, bool down);
    void MoveGamepadAxis(int axis, float value);

    const InputBindings& bindings() const;
    // New bindings take over at once; every named input reads as its devices hold it
    // under them.
    void SetBindings(InputBindings bindings);
    int gamepadCount() const;

    // Rebinding: while listening, the next key, mouse button, gamepad button or
    // trigger pressed, or stick pushed, is kept for TakeHeard instead of reaching the
    // named inputs and the UI, and listening ends. Letting it go later changes nothing.
    void Listen(bool on);
    bool listening() const;
    std::optional<HeardInput> TakeHeard();

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace platform
