/*
 * Adds to a pickup what the inventory needs: a switch that says whether it may be taken now, a
 * single-use consume step and translated texts. Awake sets the kind the manager branches on, and
 * Start finds the consumer that consumeInventoryItem() later calls. restarPickup() closes the
 * pickup switch and a delayed call to CambiaPickup() opens it again.
 */
#include "interaction/InteractableInventoryItemScript.h"

#include "interaction/InventoryConsumer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Localization.h"

using platform::Debug;

namespace orvane {

// The base Awake sets the kind to PICKUP, so it has to run before INVENTORY is assigned. In the
// other order the manager would treat the item as a plain pickup.
void InteractableInventoryItemScript::Awake() {
    InteractablePickupScript::Awake();
    interactionType = eInteractionType::INVENTORY;
    pickupPermitted = true;
    if (!GetComponent<platform::Rigidbody>())
        Debug::LogError("QelInteractableInventoryItemScript:: Object '" + objectName() +
                        "' has no Rigidbody attached. Inventory items must have a Rigidbody!");
}

// The consumer is looked up only for consumable items. If it is missing the item still works as a
// pickup, and consumeInventoryItem() logs an error and does nothing.
void InteractableInventoryItemScript::Start() {
    InteractablePickupScript::Start();
    if (!canBeConsumed) return;
    myConsumer = GetComponent<InventoryConsumer>();
    if (!myConsumer)
        Debug::LogError(
            "QelInteractableInventoryItemScript:: Object '" + objectName() +
            "' has no QelInventoryConsumer attached, but is marked as consumable! Consuming this item "
            "will cause errors.");
}

std::string InteractableInventoryItemScript::ItemName() const {
    return platform::Localization::Translate(itemName);
}

std::string InteractableInventoryItemScript::ItemDescription() const {
    return platform::Localization::Translate(itemDescription);
}

// With a pause of 1.5 s, a call at game time 10.0 allows pickup again at 11.5. The method is named
// by a string, so renaming CambiaPickup means changing this call and the registration below.
void InteractableInventoryItemScript::restarPickup() {
    pickupPermitted = false;
    // A delayed call, not a routine: storing the item deactivates it, which would
    // stop a routine and leave the item untakeable for good.
    Invoke("CambiaPickup", kPickupPause);
}

void InteractableInventoryItemScript::consumeInventoryItem() {
    if (!canBeConsumed || hasBeenConsumed) return;
    if (!myConsumer) {
        Debug::LogError("QelInteractableInventoryItemScript:: Object '" + objectName() +
                        "' was consumed without a QelInventoryConsumer; nothing happens.");
        return;
    }
    // Set before the consumer runs, so a consumer that calls back into this method stops at the
    // first check. The missing-consumer path above leaves the flag clear, so a later call can
    // still succeed.
    hasBeenConsumed = true;
    myConsumer->consumeItem();
}

VELMOOR_COMPONENT(InteractableInventoryItemScript, InteractablePickupScript) {
    type.Field("inventoryItemType", &InteractableInventoryItemScript::inventoryItemType)
        .Field("inventoryQuantity", &InteractableInventoryItemScript::inventoryQuantity)
        .Field("directoInventario", &InteractableInventoryItemScript::directoInventario)
        .Field("pickupPermitted", &InteractableInventoryItemScript::pickupPermitted)
        .Field("canBeHeld", &InteractableInventoryItemScript::canBeHeld)
        .Field("canBeDropped", &InteractableInventoryItemScript::canBeDropped)
        .Field("canBeConsumed", &InteractableInventoryItemScript::canBeConsumed)
        .Field("itemName", &InteractableInventoryItemScript::itemName)
        .Field("itemImage", &InteractableInventoryItemScript::itemImage)
        .Field("itemDescription", &InteractableInventoryItemScript::itemDescription)
        .Field("stackable", &InteractableInventoryItemScript::stackable)
        .Field("myConsumer", &InteractableInventoryItemScript::myConsumer)
        .Field("hasBeenConsumed", &InteractableInventoryItemScript::hasBeenConsumed)
        .Operation("CambiaPickup", &InteractableInventoryItemScript::CambiaPickup)
        .Operation("restarPickup", &InteractableInventoryItemScript::restarPickup)
        .Operation("consumeInventoryItem", &InteractableInventoryItemScript::consumeInventoryItem);
}

}  // namespace orvane
