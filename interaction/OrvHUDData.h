#pragma once
// What the interaction HUD draws from: written field by field by the interaction
// manager every frame, read (never written) by the HUD. Fields that only apply to
// one looked-at kind keep their last value while another kind is looked at.

#include "interaction/InteractionKinds.h"

#include <string>

namespace orvane {

struct OrvHUDData {
    bool examiningObject = false;                  // nothing examines objects in this game
    bool zoomedIn = false;                         // nor zooms
    bool dockedRightNow = false;                   // a dock is current
    bool dockTransitionHappeningRightNow = false;  // a dock or undock move runs
    std::string currentDockHint;                   // translated, of the current dock
    std::string currentUndockHint;                 // translated, of the current dock
    eInteractionType heldType = eInteractionType::NULL_TYPE;
    std::string heldObjectInteractionString;
    bool heldObjectinteractionsAllowedWhenHoldingObject = false;
    std::string heldObjectInventoryItemName;  // translated
    // PUT_BACK whenever a put-back target exists, whatever is looked at.
    eInteractionType lookedAtType = eInteractionType::NULL_TYPE;
    std::string lookedAtInteractionString;
    bool lookedAtInventoryPickupPermitted = false;
    std::string lookedAtInventoryItemName;  // translated
    std::string lookedAtDockHint;           // translated
    bool lookedAtDockOccupied = false;
    bool lookedAtPickupInteractionsAllowedWhenHoldingObject = false;
    // While a put-back target exists: the held item's name or the pickup's
    // put-back label, translated.
    std::string lookedAtPickupPutbackString;
    bool lookedAtActivateAllowedWhenHoldingObject = false;
};

}  // namespace orvane
