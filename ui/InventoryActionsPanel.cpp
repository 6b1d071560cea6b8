#include "ui/InventoryActionsPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "ui/OrvMenuButton.h"

namespace orvane {

void InventoryActionsPanel::Awake() {
    holdButton = gameObject()->FindChildComponent<OrvMenuButton>("HoldButton");
    dropButton = gameObject()->FindChildComponent<OrvMenuButton>("DropButton");
    consumeButton = gameObject()->FindChildComponent<OrvMenuButton>("ConsumeButton");
    cancelButton = gameObject()->FindChildComponent<OrvMenuButton>("CancelButton");
    if (!holdButton || !dropButton || !consumeButton || !cancelButton)
        platform::Debug::LogError(
            "QelInventoryActionsPanel:: One of the Hold, Drop, or Consume buttons are missing! Did you "
            "rename or "
            "remove them?");
}

void InventoryActionsPanel::setButtonStates(bool canHold, bool canDrop, bool canConsume) {
    if (holdButton) holdButton->setButtonInteractionState(canHold);
    if (dropButton) dropButton->setButtonInteractionState(canDrop);
    if (consumeButton) consumeButton->setButtonInteractionState(canConsume);
}

OrvMenuButton* InventoryActionsPanel::getFirstPermittedActionButton() const {
    for (OrvMenuButton* button : {holdButton.get(), dropButton.get(), consumeButton.get()})
        if (button && button->IsInteractable()) return button;
    return cancelButton.get();
}

VELMOOR_COMPONENT(InventoryActionsPanel, platform::Behaviour) {}

}  // namespace orvane
