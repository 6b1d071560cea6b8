#pragma once
// The desktop mouse cursor. Locked: hidden and held in place while the mouse turns
// the view (mouse motion feeds the look axes, not the UI pointer). Confined: kept
// inside the window. The input devices apply changes at the start of the next frame;
// runs without a window only remember them.

namespace platform {

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
public:
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    static bool visible();
    static void SetVisible(bool visible);
    // Free and visible again (each run starts so).
    static void Reset();
};

}  // namespace platform
