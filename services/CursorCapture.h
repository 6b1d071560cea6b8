#pragma once
// Mouse look on the desktop: while the player's MouseLook option is on, the pointer
// is captured (hidden and held, the mouse turning the view with no button held)
// whenever the player is in free play with the look his, and freed everywhere else:
// menus, dialogs, the map, cutscenes, scripted shots and any interaction state but
// free. With the option off the cursor is left as the rest of the game has it.
// It lives on the player camera and decides again after every frame.

#include "platform/core/Component.h"

class CursorCapture : public platform::Behaviour {
public:
    bool mouseLook = false;  // the player's MouseLook option, read at start

    // The option switched from the settings pages: takes effect on the next frame.
    void SetMouseLook(bool on) { mouseLook = on; }
    bool captured() const { return captured_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Free play with the player's own look.
    static bool PlayerLooks();
    void Capture(bool on);

    bool captured_ = false;
};
