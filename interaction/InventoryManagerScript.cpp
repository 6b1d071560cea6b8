/*
 * Keeps two records of the stored items in step: a list of live objects and a count per type.
 * addInventoryItem raises the count, while destroyInventoryItemsOfType and removeInventoryItem
 * lower it, touching the list only when an object really joins or leaves. getInventoryData turns
 * the list into records carrying the ID from IdentityOf, and the drop, hold and consume calls take
 * that ID back. Those three share TakeOutAndHandOver, which removes the item and passes it to the
 * interaction manager. The first instance to wake serves as the shared one until it is destroyed.
 */
#include "interaction/InventoryManagerScript.h"

#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

#include <algorithm>

using platform::Debug;

namespace orvane {

InventoryManagerScript* InventoryManagerScript::instance = nullptr;

const char* ToString(eInventoryItems type) {
    switch (type) {
        case eInventoryItems::Blocked:
            return "Blocked";
        case eInventoryItems::TINTA:
            return "TINTA";
        case eInventoryItems::Screew:
            return "Screew";
        case eInventoryItems::KeyRed:
            return "KeyRed";
        case eInventoryItems::KeyMaze:
            return "KeyMaze";
        case eInventoryItems::ScrewDriver:
            return "ScrewDriver";
        case eInventoryItems::Mecanismo:
            return "Mecanismo";
        case eInventoryItems::KeyLv1:
            return "KeyLv1";
        case eInventoryItems::KeyLv2:
            return "KeyLv2";
        case eInventoryItems::KeyLv3:
            return "KeyLv3";
    }
    // Reached by a value with no enumerator, such as a bad scene value. Leaving default out of the
    // switch lets the compiler warn when a new type has no case.
    return "Unknown";
}

void InventoryManagerScript::Awake() {
    if (instance && instance != this) {
        Debug::LogWarning(
            "QelInventoryManagerScript:: Duplicate instance of QelInventoryManagerScript, deleting second "
            "one.");
        // The whole game object goes, with its other components. The early return leaves the first
        // instance in place, and OnDestroy of the duplicate does not clear it because the pointers
        // differ.
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    inventoryItems.clear();
    inventoryQuantities.fill(0);
    notes.clear();
}

void InventoryManagerScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Returns a reference into the table, so callers change the stored count through it. A type of 12
// reads and writes slot 0, the same count as Blocked.
int& InventoryManagerScript::CountOf(eInventoryItems type) {
    // Types outside the table (a bad scene value) share slot 0 rather than overrun.
    const int i = static_cast<int>(type);
    return inventoryQuantities[i >= 0 && i < kItemTypeCount ? static_cast<size_t>(i) : 0];
}

int InventoryManagerScript::inventoryQuantity(eInventoryItems itemToCheck) const {
    // The cast only lets a const method reuse CountOf and its range check; the count is returned
    // by value and nothing is written.
    return const_cast<InventoryManagerScript*>(this)->CountOf(itemToCheck);
}

// Uses the game object's ID, not the component's. Null gives -1, the same value a default
// InventoryItemData holds.
int InventoryManagerScript::IdentityOf(const InteractableInventoryItemScript* item) {
    return item ? static_cast<int>(item->gameObject()->instanceId()) : -1;
}

bool InventoryManagerScript::addInventoryItem(InteractableInventoryItemScript* item) {
    if (!item) return false;
    int& count = CountOf(item->inventoryItemType);
    // Decided before the count goes up. A stackable type at 0 joins and goes to 1; the next one is
    // only counted, going to 2, and returns false. Two non-stackable items both join.
    const bool joins = !item->stackable || count == 0;
    if (joins) inventoryItems.emplace_back(item);
    ++count;
    return joins;
}

void InventoryManagerScript::destroyInventoryItemsOfType(eInventoryItems itemType, int quantity) {
    int& count = CountOf(itemType);
    // All or nothing: the check comes before any removal, so a request for 3 with 2 stored leaves
    // both in place.
    if (count < quantity) {
        Debug::LogWarning("QelInventoryManagerScript.destroyInventoryItemsOfType() asked to destroy " +
                          std::to_string(quantity) + " items of type '" + ToString(itemType) +
                          "', but there are only " + std::to_string(count) + " items. Doing nothing.");
        return;
    }
    for (int pass = 0; pass < quantity; ++pass) {
        // Searched afresh on each pass because erase invalidates the iterator. Entries whose
        // object is gone read as null and are passed over.
        auto it = std::find_if(inventoryItems.begin(), inventoryItems.end(), [&](const auto& entry) {
            return entry && entry->inventoryItemType == itemType;
        });
        if (it == inventoryItems.end()) continue;
        InteractableInventoryItemScript* item = it->get();
        // A stackable type keeps its one object until the last of its count goes.
        if (!item->stackable || count == 1) {
            inventoryItems.erase(it);
            platform::Destroy(item->gameObject());
        }
        --count;
    }
}

InteractableInventoryItemScript* InventoryManagerScript::removeInventoryItem(int instanceIDToRemove) {
    auto it = std::find_if(inventoryItems.begin(), inventoryItems.end(), [&](const auto& entry) {
        return entry && IdentityOf(entry.get()) == instanceIDToRemove;
    });
    if (it == inventoryItems.end()) return nullptr;
    InteractableInventoryItemScript* item = it->get();
    int& count = CountOf(item->inventoryItemType);
    InteractableInventoryItemScript* out = item;
    // With 3 stacked, a copy goes out, the count drops to 2 and the stored object keeps the ID the
    // inventory screen knows. With 1 left, the stored object itself goes out and its entry is
    // erased.
    if (item->stackable && count != 1) {
        // The stored object stands for the rest of the stack; a copy goes out.
        platform::GameObject* copy = platform::Instantiate(*item->gameObject());
        out = copy->GetComponent<InteractableInventoryItemScript>();
        // The copy wakes when it is handed out, wherever that is; its template's
        // put-back spot belongs to the template's place in the level.
        out->autoGeneratePutBackObject = false;
    } else {
        inventoryItems.erase(it);
    }
    // The reference points into inventoryQuantities, not into the list, so it is still valid after
    // the erase.
    --count;
    return out;
}

// Checks for the manager, then removes, then hands over. A result of 0 means the last item of the
// type went out, while -1 means nothing was taken.
int InventoryManagerScript::TakeOutAndHandOver(int instanceID, HandOver how) {
    // Indexed by the HandOver value, so the order must stay Drop, Hold, Consume.
    static constexpr const char* kNotFound[] = {
        "QelInventoryManagerScript.dropItemFromInventory() could not find inventory item with instanceID '",
        "QelInventoryManagerScript.holdItemFromInventory() could not find inventory item with instanceID '",
        ("QelInventoryManagerScript.consumeItemFromInventory() could not find inventory item with instanceID "
         "'")};
    InteractionManagerScript* manager = InteractionManagerScript::Instance();
    if (!manager) {
        // Taking the item out with nobody to hand it to would lose it.
        Debug::LogError("QelInventoryManagerScript:: no interaction manager to hand item '" +
                        std::to_string(instanceID) + "' to; it stays in the inventory.");
        return -1;
    }
    InteractableInventoryItemScript* item = removeInventoryItem(instanceID);
    if (!item) {
        Debug::LogError(kNotFound[static_cast<int>(how)] + std::to_string(instanceID) + "'");
        return -1;
    }
    // Read before the hand-over, so the result reflects this removal alone, whatever the manager
    // then does with the item.
    const int left = inventoryQuantity(item->inventoryItemType);
    switch (how) {
        case HandOver::Drop:
            manager->dropObjectFromInventory(item);
            break;
        case HandOver::Hold:
            manager->holdObjectFromInventory(item);
            break;
        case HandOver::Consume:
            manager->consumeObjectFromInventory(item);
            break;
    }
    return left;
}

int InventoryManagerScript::dropItemFromInventory(int instanceIDToDrop) {
    return TakeOutAndHandOver(instanceIDToDrop, HandOver::Drop);
}

int InventoryManagerScript::holdItemFromInventory(int instanceIDToHold) {
    return TakeOutAndHandOver(instanceIDToHold, HandOver::Hold);
}

int InventoryManagerScript::consumeItemFromInventory(int instanceIDToConsume) {
    return TakeOutAndHandOver(instanceIDToConsume, HandOver::Consume);
}

// Null entries get 10, one past KeyLv3, and so end up last. The stable sort keeps entries of the
// same type in the order they had, so equal items do not swap places between refreshes.
void InventoryManagerScript::sortInventory() {
    std::stable_sort(inventoryItems.begin(), inventoryItems.end(), [](const auto& a, const auto& b) {
        const int ta = a ? static_cast<int>(a->inventoryItemType) : kItemTypeCount;
        const int tb = b ? static_cast<int>(b->inventoryItemType) : kItemTypeCount;
        return ta < tb;
    });
}

// Every record carries the count of its whole type: two non-stackable Screew objects give two
// records, each with quantity 2. The sort reorders the stored list itself, not a copy.
std::vector<InventoryItemData> InventoryManagerScript::getInventoryData() {
    sortInventory();
    std::vector<InventoryItemData> out;
    for (const auto& entry : inventoryItems) {
        const InteractableInventoryItemScript* item = entry.get();
        if (!item) continue;  // its object went with a scene change
        out.emplace_back(item->ItemName(), item->itemImage, item->ItemDescription(), item->stackable,
                         inventoryQuantity(item->inventoryItemType), item->canBeHeld, item->canBeDropped,
                         item->canBeConsumed, IdentityOf(item));
    }
    return out;
}

void InventoryManagerScript::clearInventoryItems() {
    for (const auto& entry : inventoryItems)
        if (entry) platform::Destroy(entry->gameObject());
    inventoryItems.clear();
    // The counts must be cleared with the list. A stackable type left above 0 would make
    // addInventoryItem count the next object without listing it.
    inventoryQuantities.fill(0);
}

// Repeats the names and values of the enum. A new type also needs a case in ToString and a larger
// kItemTypeCount, or it would fall into slot 0.
VELMOOR_ENUM(eInventoryItems, {"Blocked", 0}, {"TINTA", 1}, {"Screew", 2}, {"KeyRed", 3}, {"KeyMaze", 4},
             {"ScrewDriver", 5}, {"Mecanismo", 6}, {"KeyLv1", 7}, {"KeyLv2", 8}, {"KeyLv3", 9});

VELMOOR_RECORD(NoteEntry) {
    type.Field("noteTitle", &NoteEntry::noteTitle).Field("noteBody", &NoteEntry::noteBody);
}

VELMOOR_COMPONENT(InventoryManagerScript, platform::Behaviour) {
    type.Field("notes", &InventoryManagerScript::notes)
        .Operation("clearInventoryItems", &InventoryManagerScript::clearInventoryItems)
        .Operation("sortInventory", &InventoryManagerScript::sortInventory);
}

}  // namespace orvane
