/*
 * Keeps an on/off state in step with its checkmark, its listeners and an optional exclusive group.
 * Clicks and submits pass through Flip, which ignores a disabled or non-interactable toggle, and
 * end up in Set like direct calls do. Group membership follows the enabled state: enabling joins,
 * disabling leaves.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

namespace {
constexpr float kCheckFade = 0.1f;  // seconds of real time
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // This also ends the recursion through the group, whose NotifyToggleOn calls SetIsOn(false) on
    // members that may already be off.
    if (isOn == on) return;
    const bool was = isOn;
    // Must be stored before the group is asked, since AnyTogglesOn reads this field too. When the
    // last toggle goes off in a group that forbids it, the block below restores true, and `was`
    // then equals isOn, so no event fires.
    isOn = on;
    ToggleGroup* g = group.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // A group that may not be left empty keeps this one on.
        if (isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn = true;
            g->NotifyToggleOn(*this);
        }
    }
    ShowState(toggleTransition == ToggleTransition::None);
    // Runs after the group has switched the others off, so listeners see the settled group.
    // Without notify only this toggle is silent; the others still fire.
    if (was != isOn && notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowState(bool instant) {
    if (Graphic* check = graphic.get())
        check->CrossFadeAlpha(isOn ? 1.0f : 0.0f, instant ? 0.0f : kCheckFade);
}

void Toggle::Flip() {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData&) {
    Flip();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Leaves joined_ rather than `group`, because the public field may have been reassigned since
    // registration.
    if (ToggleGroup* old = joined_.get()) old->UnregisterToggle(*this);
    joined_ = nullptr;
    group = newGroup;
    if (!newGroup || !isActiveAndEnabled()) return;
    newGroup->RegisterToggle(*this);
    joined_ = newGroup;
    if (isOn && newGroup->isActiveAndEnabled()) newGroup->NotifyToggleOn(*this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Joins the group only now, as SetGroup does not register a disabled toggle.
    SetGroup(group.get());
    ShowState(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* old = joined_.get()) old->UnregisterToggle(*this);
    joined_ = nullptr;
    Selectable::OnDisable();
}

void Toggle::Start() {
    ShowState(true);
}

using ToggleTransition = Toggle::ToggleTransition;
VELMOOR_ENUM(ToggleTransition, {"None", 0}, {"Fade", 1});
VELMOOR_COMPONENT(Toggle, Selectable) {
    type.Field("isOn", &Toggle::isOn)
        .Field("toggleTransition", &Toggle::toggleTransition)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetIsOn", &Toggle::SetIsOn)
        .Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

}  // namespace platform
