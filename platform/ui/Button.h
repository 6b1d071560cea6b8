#pragma once
// A push button: `onClick` runs on a left click (down and up on the button) or a
// submit while it is selected, as long as it is interactable.

#include "platform/core/Events.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    EventList onClick;

    // Clicks it from code (as a submit does).
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
};

}  // namespace platform
