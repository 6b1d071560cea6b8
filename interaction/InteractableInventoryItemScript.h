#pragma once
// A pickup that can also be stored in the inventory: keys, tools, puzzle parts,
// batteries and milk. Its name and description are localization terms.

#include "interaction/InteractablePickupScript.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/render/Texture.h"

#include <string>

namespace orvane {

class InventoryConsumer;

class InteractableInventoryItemScript : public InteractablePickupScript {
public:
    eInventoryItems inventoryItemType = eInventoryItems::Blocked;
    // What this object stands for; the inventory counts one per object whatever it says.
    int inventoryQuantity = 1;
    bool directoInventario = false;  // goes straight into the inventory when taken
    bool pickupPermitted = true;
    // What the inventory screen may do with it.
    bool canBeHeld = false;
    bool canBeDropped = false;
    bool canBeConsumed = false;
    std::string itemName = "New Inventory Item";  // term
    platform::Ref<platform::Sprite> itemImage;
    std::string itemDescription = "Item Description Here";  // term
    bool stackable = false;                                 // objects of this type share one inventory entry
    platform::Ref<InventoryConsumer> myConsumer;            // taken on the first frame when consumable
    bool hasBeenConsumed = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    // Also watches where the item goes until it is taken again (see FixedUpdate).
    void drop() override;

    eInventoryItems InventoryItemType() const { return inventoryItemType; }
    int InventoryQuantity() const { return inventoryQuantity; }
    bool PickupPermitted() const { return pickupPermitted; }
    bool CanBeHeld() const { return canBeHeld; }
    bool CanBeDropped() const { return canBeDropped; }
    bool CanBeConsumed() const { return canBeConsumed; }
    // Translated on every read.
    std::string ItemName() const;
    platform::Sprite* ItemImage() const { return itemImage.get(); }
    std::string ItemDescription() const;
    bool Stackable() const { return stackable; }
    eInventoryItems getInventoryItemType() const { return inventoryItemType; }
    int getInventoryQuantity() const { return inventoryQuantity; }

    // Allow pickup again; forbid it for 1.5 s.
    void CambiaPickup() { pickupPermitted = true; }
    void restarPickup();
    void consumeInventoryItem();

    static constexpr float kPickupPause = 1.5f;  // seconds of game time restarPickup forbids pickup
    // How far outside the level's fixed colliders a let-go item may be before it counts as lost.
    static constexpr float kLevelMargin = 1.0f;  // metres

private:
    // Within the level's extent sideways and not below it.
    bool InTheLevel(const platform::Vec3& p) const;

    platform::Vec3 letGoAt{0.0f};  // where the last throw or drop started
    platform::Bounds level;        // the level's extent when it was let go
    bool watching = false;
};

}  // namespace orvane
