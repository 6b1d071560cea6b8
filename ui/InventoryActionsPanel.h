#pragma once
// The hold, drop, consume and cancel buttons beside the inventory grid, enabled by
// what the selected item permits.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace orvane {

class OrvMenuButton;

class InventoryActionsPanel : public platform::Behaviour {
public:
    platform::Ref<OrvMenuButton> holdButton;
    platform::Ref<OrvMenuButton> dropButton;
    platform::Ref<OrvMenuButton> consumeButton;
    platform::Ref<OrvMenuButton> cancelButton;

    void setButtonStates(bool canHold, bool canDrop, bool canConsume);
    // The first of hold, drop and consume that is interactable; cancel when none is.
    OrvMenuButton* getFirstPermittedActionButton() const;

    void Awake() override;
};

}  // namespace orvane
