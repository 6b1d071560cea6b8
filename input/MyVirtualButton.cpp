#include "input/MyVirtualButton.h"

#include "platform/core/Reflection.h"

void MyVirtualButton::OnPointerDown(platform::PointerEventData&) {}

void MyVirtualButton::OnPointerUp(platform::PointerEventData&) {}

void MyVirtualButton::OnSubmit(platform::BaseEventData&) {}

VELMOOR_COMPONENT(MyVirtualButton, platform::Selectable) {
    type.Field("OnPressEvent", &MyVirtualButton::OnPressEvent)
        .Field("OnReleaseEvent", &MyVirtualButton::OnReleaseEvent);
}
