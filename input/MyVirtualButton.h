#pragma once
// A press-and-release HUD button: its events run when the pointer goes down on it
// and when it comes up. The keyboard's or pad's submit is not supported and only
// reports that to the log. Like every selectable it answers the left mouse button
// and touches only, and a button that is not interactable does not press; a
// release always follows the press it ends, so a held state cannot stick.

#include "platform/core/Events.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Selectable.h"

class MyVirtualButton : public platform::Selectable, public platform::ISubmitHandler {
public:
    platform::EventList OnPressEvent;
    platform::EventList OnReleaseEvent;

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnSubmit(platform::BaseEventData& eventData) override;

private:
    bool pressed_ = false;  // the press event ran and its release has not
};
