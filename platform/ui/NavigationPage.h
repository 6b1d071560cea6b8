#pragma once
// A menu page as keys and gamepads see it. While the player steers with them (not
// the pointer), the page that opens last gets the selection: the control it had
// when another page covered it, else `firstSelected` (by default the interactable
// selectable below the page nearest its top, the leftmost of a row). Cancel (the
// event system's cancel button) presses `cancelButton`: the page's Back button,
// or whatever closes the menu.
//
// The event system asks the pages; a page only keeps its own state.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/EventInterfaces.h"

#include <vector>

namespace platform {

class Selectable;

class NavigationPage : public Behaviour, public ICancelHandler {
public:
    Ref<Selectable> firstSelected;
    Ref<Selectable> cancelButton;

    // The page opened last that is still open, or nullptr.
    static NavigationPage* Top();
    // Where the selection starts on this page: the control remembered for it if it is
    // still usable, else the first one; nullptr when it has none. Asks positions: lay
    // the UI out first.
    Selectable* StartSelection() const;
    // The selection as this page is left under another, for StartSelection.
    void Remember(GameObject* selected);

    // Selects and submits the cancel button.
    void OnCancel(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Selectable* FirstUsable() const;
    Ref<GameObject> remembered_;
};

}  // namespace platform
