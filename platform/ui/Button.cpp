/*
 * Left clicks, submits and calls from code all go through Press, which alone decides whether
 * onClick runs.
 */
#include "platform/ui/Button.h"

#include "platform/core/Reflection.h"

namespace platform {

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

// Right and middle clicks are ignored.
void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

VELMOOR_COMPONENT(Button, Selectable) {
    type.Field("onClick", &Button::onClick).Operation("Press", &Button::Press);
}

}  // namespace platform
