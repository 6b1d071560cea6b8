#pragma once
// Input as the game reads it: named buttons and axes ("Interact", "Horizontal",
// "YoPADX", ...), keys, the mouse and touches. Devices (keyboard, mouse, gamepad,
// touch screen), input scripts and tests feed the raw state at any time; at the
// start of each frame the engine latches it, so GetButtonDown / GetKeyDown are true
// for exactly the frame after the press was fed, whoever asks.

#include "platform/math/Math.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class KeyCode : int {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Return,
    Backspace,
    Escape,
    Space,
    Tab,
    Delete,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Count
};
// "F", "1", "Return", "Escape", "LeftShift", ... ; KeyCode::None for unknown names.
KeyCode KeyFromName(std::string_view name);
const char* KeyName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};       // pixels, origin bottom-left
    Vec2 deltaPosition{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// A pointer event for the UI event system, in the order it happened.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Scroll };
    Kind kind = Kind::Move;
    int pointerId = -1;  // -1, -2, -3: mouse buttons left, right, middle; >= 0: touches
    Vec2 position{0.0f};
    Vec2 scroll{0.0f};
};

class Input {
public:
    // Reading (game code). Unknown names read as released / 0.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // Some named button went down this frame (a key, a gamepad button, ...).
    static bool anyButtonDown();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static Vec2 mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<PointerEvent>& pointerEvents();

    // Feeding (devices, scripts, tests); takes effect at the next frame start.
    void SetButton(std::string_view name, bool down);
    void SetAxis(std::string_view name, float value);
    // Adds to an axis for the next frame only (mouse and drag deltas).
    void AddAxisDelta(std::string_view name, float delta);
    void SetKey(KeyCode key, bool down);
    void SetMouseButton(int button, bool down);
    void SetMousePosition(Vec2 position);
    void AddScroll(Vec2 delta);
    void SetTouch(int fingerId, Vec2 position, TouchPhase phase);
    void PushPointerEvent(const PointerEvent& event);
    // Releases everything held (focus lost, scene change in tests).
    void ReleaseAll();

    // Called by the engine at the start of every frame.
    void BeginFrame();

    struct Switch {
        bool raw = false;
        bool pressEvent = false;
        bool releaseEvent = false;
        bool held = false;
        bool down = false;
        bool up = false;
        void Feed(bool on);
        void Latch();
    };

private:
    static Input& Current();

    std::map<std::string, Switch, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, float, std::less<>> axisDeltasPending_;
    std::map<std::string, float, std::less<>> axisDeltas_;
    Switch keys_[static_cast<int>(KeyCode::Count)];
    Switch mouseButtons_[3];
    Vec2 mousePosition_{0.0f};
    Vec2 scrollPending_{0.0f}, scroll_{0.0f};
    struct TouchFeed {
        Vec2 position;
        TouchPhase phase;
        Vec2 lastPosition;
        bool seen;
    };
    std::map<int, TouchFeed> touchFeed_;
    std::vector<Touch> touches_;
    std::vector<PointerEvent> pendingPointer_, pointer_;
};

}  // namespace platform
