/*
 * Turns pointer-down and pointer-up into a matched pair of events, with pressed_ linking the two
 * handlers.
 */
#include "input/MyVirtualButton.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

void MyVirtualButton::OnPointerDown(platform::PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != platform::PointerButton::Left || !IsInteractable()) return;
    pressed_ = true;
    OnPressEvent.Invoke();
}

void MyVirtualButton::OnPointerUp(platform::PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    // Interactability is not tested here, so a button disabled while held still runs its release.
    // Clearing pressed_ before the event keeps a second pointer-up from running it again.
    if (eventData.button != platform::PointerButton::Left || !pressed_) return;
    pressed_ = false;
    OnReleaseEvent.Invoke();
}

void MyVirtualButton::OnSubmit(platform::BaseEventData&) {
    platform::Debug::LogError("MyVirtualButton:: submit is not implemented; the button '" + objectName() +
                              "' only answers presses and releases.");
}

VELMOOR_COMPONENT(MyVirtualButton, platform::Selectable) {
    type.Field("OnPressEvent", &MyVirtualButton::OnPressEvent)
        .Field("OnReleaseEvent", &MyVirtualButton::OnReleaseEvent);
}
