#pragma once
// The items the player has stored: a count per item type and the stored objects
// themselves, which stay alive, inactive, under the camera rig's inventory anchor
// until they are used up, taken back into the hand, dropped or consumed. It sits
// on the interaction core object beside the interaction manager, which puts items
// in and asks for them when an activatable needs one.

#include "interaction/InventoryItemData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <array>
#include <string>
#include <vector>

namespace orvane {

class InteractableInventoryItemScript;

// A note collected for the journal.
struct NoteEntry {
    std::string noteTitle = "Note Title Here";
    std::string noteBody = "Note Body Here";

    NoteEntry() = default;
    NoteEntry(std::string title, std::string body) : noteTitle(std::move(title)), noteBody(std::move(body)) {}
    const std::string& NoteTitle() const { return noteTitle; }
    const std::string& NoteBody() const { return noteBody; }
};

class InventoryManagerScript : public platform::Behaviour {
public:
    // Item types; the values index the count array.
    enum class eInventoryItems : int {
        Blocked = 0,
        TINTA = 1,
        Screew = 2,
        KeyRed = 3,
        KeyMaze = 4,
        ScrewDriver = 5,
        Mecanismo = 6,
        KeyLv1 = 7,
        KeyLv2 = 8,
        KeyLv3 = 9,
    };
    static constexpr int kItemTypeCount = 10;

    static InventoryManagerScript* Instance() { return instance; }

    // One entry per stored object, except stackable types, which keep one per type.
    std::vector<platform::Ref<InteractableInventoryItemScript>> inventoryItems;
    std::array<int, kItemTypeCount> inventoryQuantities{};
    std::vector<NoteEntry> notes;

    int inventoryQuantity(eInventoryItems itemToCheck) const;
    // Counts the item; true when its object joined the list (the caller destroys
    // it otherwise: a further object of a stackable type already stored).
    bool addInventoryItem(InteractableInventoryItemScript* item);
    // Uses up `quantity` items of a type (an activation that consumes its key).
    void destroyInventoryItemsOfType(eInventoryItems itemType, int quantity);
    // Takes one item out by its object's identity; a copy when a stackable type has
    // more than one. None when nothing stored has that identity.
    InteractableInventoryItemScript* removeInventoryItem(int instanceIDToRemove);
    // Each takes the item out and hands it to the interaction manager; the count of
    // its type after the removal, or -1 when nothing stored has that identity.
    int dropItemFromInventory(int instanceIDToDrop);
    int holdItemFromInventory(int instanceIDToHold);
    int consumeItemFromInventory(int instanceIDToConsume);

    // One record per list entry, in item-type order (the list is sorted first).
    std::vector<InventoryItemData> getInventoryData();
    void sortInventory();

    // Whole-state access for saving and loading.
    const std::vector<platform::Ref<InteractableInventoryItemScript>>& getInventoryItems() const {
        return inventoryItems;
    }
    void setInventoryItems(std::vector<platform::Ref<InteractableInventoryItemScript>> items) {
        inventoryItems = std::move(items);
    }
    const std::array<int, kItemTypeCount>& getInventoryQuantities() const { return inventoryQuantities; }
    void setInventoryQuantities(const std::array<int, kItemTypeCount>& quantities) {
        inventoryQuantities = quantities;
    }
    std::vector<NoteEntry> getNoteDataForSavedGame() const { return notes; }
    void setNoteDataFromSavedGame(std::vector<NoteEntry> loadedNotes) { notes = std::move(loadedNotes); }

    // Destroys every stored object and zeroes the counts; the notes stay.
    void clearInventoryItems();

    // The identity the inventory addresses a stored item by.
    static int IdentityOf(const InteractableInventoryItemScript* item);

    void Awake() override;
    void OnDestroy() override;

private:
    int& CountOf(eInventoryItems type);
    enum class HandOver { Drop, Hold, Consume };
    int TakeOutAndHandOver(int instanceID, HandOver how);

    static InventoryManagerScript* instance;
};

using eInventoryItems = InventoryManagerScript::eInventoryItems;
// "KeyRed" for eInventoryItems::KeyRed.
const char* ToString(eInventoryItems type);

}  // namespace orvane
