#pragma once
// What the inventory screen shows of one stored entry.

#include "platform/core/Object.h"
#include "platform/render/Texture.h"

#include <string>

namespace orvane {

class InventoryItemData {
public:
    std::string itemName;  // translated
    platform::Ref<platform::Sprite> itemImage;
    std::string itemDescription;  // translated
    bool stackable = false;
    int quantity = 1;  // count of this type in the inventory
    bool canBeHeld = false;
    bool canBeDropped = false;
    bool canBeConsumed = false;
    // Identity of the stored object, used to hold, drop or consume it.
    int gameObjectInstanceID = -1;

    InventoryItemData() = default;
    InventoryItemData(std::string name, platform::Ref<platform::Sprite> image, std::string description,
                      bool isStackable, int count, bool held, bool dropped, bool consumed, int instanceID)
        : itemName(std::move(name)),
          itemImage(std::move(image)),
          itemDescription(std::move(description)),
          stackable(isStackable),
          quantity(count),
          canBeHeld(held),
          canBeDropped(dropped),
          canBeConsumed(consumed),
          gameObjectInstanceID(instanceID) {}

    const std::string& ItemName() const { return itemName; }
    platform::Sprite* ItemImage() const { return itemImage.get(); }
    const std::string& ItemDescription() const { return itemDescription; }
    bool Stackable() const { return stackable; }
    int Quantity() const { return quantity; }
    bool CanBeHeld() const { return canBeHeld; }
    bool CanBeDropped() const { return canBeDropped; }
    bool CanBeConsumed() const { return canBeConsumed; }
    int GameObjectInstanceID() const { return gameObjectInstanceID; }
};

}  // namespace orvane
