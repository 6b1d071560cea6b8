/*
 * Turns keys, pointer and touches into per-frame values that are cleared and rebuilt in every
 * Update. ReadKeys must come before ReadInputMode, which uses move and press_accept to tell
 * whether the keys are in use. While paused the values stay at zero and the two timers stand
 * still.
 */
#include "map/MapControls.h"

#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

using namespace platform;

MapControls* MapControls::Get() {
    return instance_.get();
}

void MapControls::Awake() {
    instance_ = this;
}

bool MapControls::IsMoving() const {
    return glm::length(move) > 0.1f;
}

bool MapControls::IsUseMouse() const {
    // A pointer is always there: the desktop's mouse, which a touch screen moves too.
    return use_mouse_timer < use_key_timer + 1.0f;
}

void MapControls::Update() {
    move = Vec2(0.0f);
    zoom_val = 0.0f;
    zoom_val_touch = 0.0f;
    press_accept = press_cancel = press_map = false;
    if (paused) return;
    ReadKeys();
    ReadInputMode();
    ReadPinch();
}

void MapControls::ReadKeys() {
    if (Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::LeftArrow)) move += Vec2(-1.0f, 0.0f);
    if (Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::RightArrow)) move += Vec2(1.0f, 0.0f);
    if (Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow)) move += Vec2(0.0f, 1.0f);
    if (Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow)) move += Vec2(0.0f, -1.0f);
    if (Input::GetKey(zoom_in_key)) zoom_val += 1.0f;
    if (Input::GetKey(zoom_out_key)) zoom_val -= 1.0f;
    press_accept = Input::GetKeyDown(accept_key);
    press_cancel = Input::GetKeyDown(cancel_key);
    press_map = Input::GetKeyDown(map_key);
    // Two keys at once give (1, 1), cut to about (0.71, 0.71) so that diagonals are no faster.
    // Opposite keys cancel to zero, which must not be normalized.
    if (glm::length(move) > 1.0f) move = glm::normalize(move);
}

void MapControls::ReadInputMode() {
    const float dt = Time::deltaTime();
    use_mouse_timer += dt;
    use_key_timer += dt;
    const Vec2 pointer = Input::mousePosition();
    if (glm::length(pointer - mouse_pos) > 0.1f || Input::GetMouseButton(0)) use_mouse_timer = 0.0f;
    mouse_pos = pointer;
    if (glm::length(move) > 0.1f || press_accept) use_key_timer = 0.0f;
}

void MapControls::ReadPinch() {
    // Any count but two ends the pinch, so the next one starts without an old distance.
    if (Input::touchCount() != 2) {
        is_zoom_mode = false;
        return;
    }
    const Vec2 touch1 = Input::GetTouch(0).position;
    const Vec2 touch2 = Input::GetTouch(1).position;
    // The first frame of a pinch has no earlier distance to compare with.
    if (is_zoom_mode && Screen::height() > 0)
        zoom_val_touch = (glm::distance(touch1, touch2) - glm::distance(prev_touch1, prev_touch2)) /
                         static_cast<float>(Screen::height());
    is_zoom_mode = true;
    prev_touch1 = touch1;
    prev_touch2 = touch2;
}

VELMOOR_COMPONENT(MapControls, platform::Behaviour) {
    type.Field("paused", &MapControls::paused);
}
