/*
 * Turns presses, drags and arrow moves into a value and shows it by moving anchors. Input ends in
 * SetValue, and Set then constrains the value, stores it, updates the fill and handle, and
 * notifies listeners last. The public field can also be written directly: GetValue constrains it
 * on reading, and LateUpdate notices the difference and redraws without raising the event.
 */
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace platform {

float Slider::Constrain(float v) const {
    // The bounds are sorted first, so a range with minValue above maxValue still clamps.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? Mathf::Round(v) : v;
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    const float next = Constrain(v);
    const float before = value;
    value = next;
    UpdateVisuals();
    // Invoked last, so a listener that reads the slider or sets it again finds the new value and
    // visuals in place.
    if (notify && next != before) onValueChanged.Invoke(next);
}

float Slider::normalizedValue() const {
    // Bounds that are nearly equal leave no range to divide by, so the slider counts as being at
    // its start.
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, GetValue());
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(n)));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    // Keeps the raw field, not the constrained value: LateUpdate compares raw values, and an
    // out-of-range one would otherwise look changed on every frame.
    shownValue_ = value;
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vec2 lo(0.0f), hi(1.0f);
        // At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; across the axis it keeps
        // the full 0 to 1.
        if (reversed())
            lo[a] = 1.0f - n;
        else
            hi[a] = n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 lo(0.0f), hi(1.0f);
        // Equal anchors add no length along the axis, so the handle's length there comes from its
        // sizeDelta alone.
        lo[a] = hi[a] = reversed() ? 1.0f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

// The value under the pointer, along the area that holds the handle (or the fill,
// or the slider itself).
void Slider::ValueFromPointer(const PointerEventData& eventData) {
    const RectTransform* area = nullptr;
    if (const RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area)
        if (const RectTransform* f = fillRect.get()) area = f->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    Vec2 local;
    if (!area || !area->ScreenPointToLocalPoint(eventData.position, local)) return;
    const Vec4 r = area->rect();
    const int a = axis();
    const float length = a == 0 ? r.z : r.w;
    if (length <= 0.0f) return;
    // Local units start at the pivot, so the rectangle's lower edge is subtracted: in an area 200
    // long with a centred pivot, 50 gives (50 + 100) / 200 = 0.75, or 0.25 when reversed.
    float n = Mathf::Clamp01((local[a] - (a == 0 ? r.x : r.y)) / length);
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerButton::Left && IsInteractable()) ValueFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Tested on each drag event, so disabling the slider in mid-drag stops further changes.
    if (eventData.button == PointerButton::Left && isActiveAndEnabled() && IsInteractable())
        ValueFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& eventData) {
    const bool horizontalMove =
        eventData.moveDir == MoveDirection::Left || eventData.moveDir == MoveDirection::Right;
    // Moves across the slider go to the base and can leave it. None needs its own test: on a
    // vertical slider it would pass the axis check and step the value down.
    if (!IsInteractable() || horizontalMove != (axis() == 0) || eventData.moveDir == MoveDirection::None) {
        Selectable::OnMove(eventData);
        return;
    }
    const bool towardsEnd =
        eventData.moveDir == MoveDirection::Right || eventData.moveDir == MoveDirection::Up;
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    // On a RightToLeft slider, Right lowers the value, so the handle still moves the way the key
    // points. The move is used even at the end of the range, which keeps the selection here.
    SetValue(GetValue() + ((towardsEnd != reversed()) ? step : -step));
    eventData.Use();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Corrects scene data outside the range, such as 1.7 with a maximum of 1, without raising the
    // event.
    value = Constrain(value);
    UpdateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // The value field written directly (scene data, code) still moves the handle.
    if (value != shownValue_) UpdateVisuals();
}

using SliderDirection = Slider::Direction;
// The numbers must stay in line with the order of Direction in the header.
VELMOOR_ENUM(SliderDirection, {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3});
VELMOOR_COMPONENT(Slider, Selectable) {
    type.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue)
        .Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

}  // namespace platform
