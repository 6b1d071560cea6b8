/*
 * Turns one finger's drag into a stick value that game code reads by axis name. A press claims the
 * stick by storing its pointer id; drags with that id go through Follow, which sets the value and
 * moves the handle; the matching release, or a disable, resets both. Enabled joysticks stand in a
 * shared list, which GetAxis searches before it falls back to Input.
 */
#include "platform/ui/OnScreenJoystick.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
std::vector<OnScreenJoystick*>& Enabled() {
    static std::vector<OnScreenJoystick*> list;
    return list;
}
}  // namespace

float OnScreenJoystick::GetAxis(std::string_view axisName) {
    for (const OnScreenJoystick* j : Enabled()) {
        // The first held joystick, in enabling order, that carries the name answers, even with 0
        // from its dead zone; Input is not read then.
        if (!j->held()) continue;
        if (j->horizontalAxisName == axisName) return j->Horizontal();
        if (j->verticalAxisName == axisName) return j->Vertical();
    }
    return Input::GetAxis(axisName);
}

RectTransform* OnScreenJoystick::Background() const {
    if (RectTransform* b = background.get()) return b;
    return GetComponent<RectTransform>();
}

void OnScreenJoystick::Follow(Vec2 screenPoint) {
    RectTransform* bg = Background();
    Vec2 local;
    if (!bg || !bg->ScreenPointToLocalPoint(screenPoint, local)) return;
    const Vec4 r = bg->rect();
    const Vec2 radius(r.z * 0.5f, r.w * 0.5f);
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    // The offset from the centre in radii. With a 200 by 200 background and r.x = r.y = -100, the
    // local point (150, 200) gives (1.5, 2), length 2.5, which is shortened to (0.6, 0.8).
    Vec2 v = (local - Vec2(r.x, r.y) - radius) / radius;
    if (axisOptions == AxisOptions::Horizontal) v.y = 0.0f;
    if (axisOptions == AxisOptions::Vertical) v.x = 0.0f;
    const float length = glm::length(v);
    if (length > 1.0f) v /= length;
    // Values past the dead zone are not rescaled: with 0.2, the stick jumps from 0 to 0.2.
    if (length < deadZone) v = Vec2(0.0f);
    value_ = v;
    if (RectTransform* h = handle.get()) h->SetAnchoredPosition(v * radius * handleRange);
}

void OnScreenJoystick::Release() {
    pointerId_.reset();
    value_ = Vec2(0.0f);
    if (RectTransform* h = handle.get()) h->SetAnchoredPosition(Vec2(0.0f));
    if (floating)
        if (RectTransform* bg = background.get()) bg->SetAnchoredPosition(restPosition_);
}

void OnScreenJoystick::OnPointerDown(PointerEventData& eventData) {
    if (held()) return;  // one finger steers
    pointerId_ = eventData.pointerId;
    RectTransform* bg = background.get();
    if (floating && bg) {
        // Centre the stick under the finger.
        const Vec3 centre = bg->worldCenter();
        bg->transform()->SetPosition(bg->transform()->position() +
                                     Vec3(eventData.position - Vec2(centre), 0.0f));
        // Comes before Follow, which measures the finger against the moved background.
        bg->Sync();
    }
    Follow(eventData.position);
}

void OnScreenJoystick::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void OnScreenJoystick::OnDrag(PointerEventData& eventData) {
    // An empty id equals no pointer, so drags are ignored while the stick is free.
    if (pointerId_ == eventData.pointerId) Follow(eventData.position);
}

void OnScreenJoystick::OnPointerUp(PointerEventData& eventData) {
    if (pointerId_ == eventData.pointerId) Release();
}

void OnScreenJoystick::Start() {
    // Read once: moving the background later does not change where Release returns a floating
    // stick.
    if (RectTransform* bg = background.get()) restPosition_ = bg->anchoredPosition;
}

void OnScreenJoystick::OnEnable() {
    Enabled().push_back(this);
}

void OnScreenJoystick::OnDisable() {
    // A stick switched off in mid-press and left held would refuse new presses once enabled again.
    Release();
    std::erase(Enabled(), this);
}

using JoystickAxes = OnScreenJoystick::AxisOptions;
VELMOOR_ENUM(JoystickAxes, {"Both", 0}, {"Horizontal", 1}, {"Vertical", 2});
VELMOOR_COMPONENT(OnScreenJoystick, Behaviour) {
    type.Field("horizontalAxisName", &OnScreenJoystick::horizontalAxisName)
        .Field("verticalAxisName", &OnScreenJoystick::verticalAxisName)
        .Field("axisOptions", &OnScreenJoystick::axisOptions)
        .Field("handleRange", &OnScreenJoystick::handleRange)
        .Field("deadZone", &OnScreenJoystick::deadZone)
        .Field("floating", &OnScreenJoystick::floating)
        .Field("background", &OnScreenJoystick::background)
        .Field("handle", &OnScreenJoystick::handle);
}

}  // namespace platform
