#pragma once
// The template object of each item type, the resource folders such templates live
// in, and the characters object names are cut at to find their name key.

#include "interaction/InventoryManagerScript.h"

#include <map>
#include <string>

namespace orvane {

class ObjectTypeLookup {
public:
    static inline const std::string InventoryResourcePath = "InventoryItems/";
    static inline const std::string PickupResourcePath = "Pickups/";
    // A space and "(": "Key (2)" and "Key Final" both have the key "Key".
    static constexpr const char* kNameDelimiters = " (";

    ObjectTypeLookup();
    const std::map<eInventoryItems, std::string>& InventoryItemsLookup() const {
        return inventoryItemsLookup;
    }

private:
    std::map<eInventoryItems, std::string> inventoryItemsLookup;
};

}  // namespace orvane
