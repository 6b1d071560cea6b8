/*
 * Fills the map from item type to template name once, at construction. A repeated type throws
 * inside the local helper, and the constructor catches and logs it, so the object still exists
 * afterwards with the entries added before the failure.
 */
#include "interaction/ObjectTypeLookup.h"

#include "platform/core/Log.h"

#include <stdexcept>

namespace orvane {

ObjectTypeLookup::ObjectTypeLookup() {
    // Built entry by entry so a repeated type is caught, not silently dropped.
    auto add = [this](eInventoryItems type, const char* name) {
        // emplace() leaves an existing entry alone and reports false, whereas assigning through
        // operator[] would overwrite the earlier name unnoticed.
        if (!inventoryItemsLookup.emplace(type, name).second)
            throw std::invalid_argument(std::string("an item with the key '") + ToString(type) +
                                        "' has already been added");
    };
    try {
        // The order of these calls does not matter to readers: the map iterates by enum value, so
        // Blocked comes before TINTA.
        add(eInventoryItems::TINTA, "Tinta");
        add(eInventoryItems::Blocked, "Keycard");
        add(eInventoryItems::Screew, "Destornilla");
        add(eInventoryItems::KeyRed, "Key Final");
        add(eInventoryItems::KeyMaze, "Key Laberinto");
        add(eInventoryItems::ScrewDriver, "Key Destornilla");
        add(eInventoryItems::Mecanismo, "Key Salida");
        add(eInventoryItems::KeyLv1, "Acces trozo1");
        add(eInventoryItems::KeyLv2, "Puzzle Agua");
        add(eInventoryItems::KeyLv3, "Escoba Ventana");
    } catch (const std::exception& e) {
        platform::Debug::LogError(
            std::string(
                "joder:: Something went wrong when building the inventoryItemsLookup (Null argument or "
                "duplicate). Double check dictionary building for these issues. Reason: ") +
            e.what());
    }
}

}  // namespace orvane
