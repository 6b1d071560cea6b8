#pragma once
// Keyboard, mouse and two-finger input turned into map commands for the viewers:
// a move direction, zoom amounts and the accept, cancel and map presses of the frame.

#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

class MapControls : public platform::Behaviour {
public:
    platform::KeyCode accept_key = platform::KeyCode::Return;
    platform::KeyCode cancel_key = platform::KeyCode::Backspace;
    platform::KeyCode map_key = platform::KeyCode::M;
    platform::KeyCode zoom_in_key = platform::KeyCode::E;
    platform::KeyCode zoom_out_key = platform::KeyCode::Q;
    bool paused = false;  // outputs stay cleared

    bool IsMoving() const;
    bool IsPressAccept() const { return press_accept; }
    bool IsPressCancel() const { return press_cancel; }
    bool IsPressMap() const { return press_map; }
    platform::Vec2 GetMove() const { return move; }
    float GetZoomValue() const { return zoom_val; }
    float GetZoomTouchValue() const { return zoom_val_touch; }
    bool IsPaused() const { return paused; }
    // The pointer was used more recently than the keys (with a second's grace).
    bool IsUseMouse() const;
    static MapControls* Get();

    void Awake() override;
    void Update() override;

private:
    void ReadKeys();
    void ReadInputMode();
    void ReadPinch();

    platform::Vec2 move{0.0f};  // length at most 1
    float zoom_val = 0.0f;
    float zoom_val_touch = 0.0f;  // pinch: change of finger distance over screen height
    bool press_accept = false, press_cancel = false, press_map = false;
    bool is_zoom_mode = false;
    platform::Vec2 prev_touch1{0.0f}, prev_touch2{0.0f};
    float use_mouse_timer = 0.0f, use_key_timer = 0.0f;  // seconds since each was last used
    platform::Vec2 mouse_pos{0.0f};

    static inline platform::Ref<MapControls> instance_;
};
