// The inventory: stacking, using up, copies handed out, the screen records, the
// error texts, consumers and clearing.
#include "InteractionWorld.h"
#include "interaction/AutoConsumo.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InventoryConsumer.h"
#include "interaction/ObjectTypeLookup.h"
#include "platform/services/Localization.h"
#include "player/CamController.h"
#include "player/Salud.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace orvane;

namespace {

// Checks the inventory manager's bookkeeping: the list of stored objects and the count per item
// type, which have to stay in step. Tests store items through Stored and then address them by
// identity, never by position in the list. The hold and consume calls return how many are left, or
// -1 when nothing was handed over. Objects that may be destroyed are watched through a Ref, which
// turns false once its object is gone, and a frame is run before looking because destruction is
// not immediate.
class InventoryTest : public velmoor_test::InteractionWorld {
protected:
    // Returns the item that was passed to Store. For the second and later items of a stack this is
    // not the object the entry keeps: the list goes on holding the first one.
    InteractableInventoryItemScript* Stored(const std::string& name, eInventoryItems type,
                                            bool stackable = false) {
        auto* item = Item(name, -3.0f, type, stackable);
        Store(item);
        return item;
    }
    static int Id(const InteractableInventoryItemScript* item) {
        return InventoryManagerScript::IdentityOf(item);
    }
};

TEST_F(InventoryTest, AStackKeepsOneObjectUntilItsLastItemIsUsedUp) {
    // The Ref is taken on the first card because that is the object the whole stack lives in; a
    // plain pointer could not show whether it was destroyed.
    Ref<GameObject> first = Stored("Card", eInventoryItems::KeyLv1, true)->gameObject();
    Stored("Card (1)", eInventoryItems::KeyLv1, true);
    Stored("Card (2)", eInventoryItems::KeyLv1, true);
    Frame();
    EXPECT_EQ(inventory->inventoryItems.size(), 1u);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyLv1), 3);
    inventory->destroyInventoryItemsOfType(eInventoryItems::KeyLv1, 2);
    // Without this frame the next check would pass even if the object had been marked for
    // destruction. The count went from 3 to 1, so the object must survive.
    Frame();
    EXPECT_TRUE(first);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyLv1), 1);
    inventory->destroyInventoryItemsOfType(eInventoryItems::KeyLv1, 1);
    Frame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(inventory->inventoryItems.empty());
}

TEST_F(InventoryTest, UsingUpMoreThanThereAreChangesNothing) {
    Stored("Key", eInventoryItems::KeyRed);
    // The request is all or nothing: with one key stored and two asked for, not even the one is
    // used up.
    inventory->destroyInventoryItemsOfType(eInventoryItems::KeyRed, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelInventoryManagerScript.destroyInventoryItemsOfType() asked to "
                             "destroy 2 items of type 'KeyRed', but there are only 1 items. Doing "
                             "nothing."));
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 1);
    EXPECT_EQ(inventory->inventoryItems.size(), 1u);
}

TEST_F(InventoryTest, TakingFromAStackHandsOutACopyUntilTheLastOne) {
    auto* card = Stored("Card", eInventoryItems::KeyLv1, true);
    Stored("Card (1)", eInventoryItems::KeyLv1, true);
    // The return value is what stays behind: two cards less the one taken gives 1, and the next
    // call gives 0.
    EXPECT_EQ(inventory->holdItemFromInventory(Id(card)), 1);
    GameObject* inHand = manager->currentHeldObject;
    ASSERT_TRUE(inHand);
    EXPECT_NE(inHand, card->gameObject());
    EXPECT_EQ(inHand->name(), "Card");
    // Stored objects are kept inactive, so a copy made from one has to be switched on before it
    // can be seen in the hand.
    EXPECT_TRUE(inHand->activeSelf());
    ASSERT_EQ(inventory->inventoryItems.size(), 1u);
    EXPECT_EQ(inventory->inventoryItems[0], card);

    // The first copy leaves the hand, so that what is held after the next call can only be the
    // second card.
    manager->DropHeldObject();
    EXPECT_EQ(inventory->holdItemFromInventory(Id(card)), 0);
    EXPECT_EQ(manager->currentHeldObject, card->gameObject()) << "the last one is the stored object itself";
    EXPECT_TRUE(inventory->inventoryItems.empty());
}

// A copy handed out of a stack has no place in the level to be put back to: it
// makes no put-back spot of its own where it happens to appear.
TEST_F(InventoryTest, ACopyFromAStackMakesNoPutBackSpot) {
    InteractableInventoryItemScript* card = nullptr;
    for (const char* name : {"Card", "Card (1)"}) {
        auto* item = Make<InteractableInventoryItemScript>(name, -3.0f, [](auto& i) {
            i.inventoryItemType = eInventoryItems::KeyLv1;
            i.stackable = true;
            i.autoGeneratePutBackObject = true;
        });
        // The first card is remembered because it is the one the stack entry keeps, and so the one
        // whose identity finds the entry.
        if (!card) card = item;
        Store(item);
    }
    // A spot is named after its object with "PutBackObject" added. The first card made this one
    // itself; with it removed, a spot of that name found later could only come from the copy,
    // which is also called "Card".
    Destroy(GameObject::Find("CardPutBackObject"));
    Frame();
    ASSERT_EQ(inventory->holdItemFromInventory(Id(card)), 1);
    // This guards the point of the test: if the stored card itself had been handed out, finding no
    // new spot would say nothing about copies.
    ASSERT_NE(manager->currentHeldObject, card->gameObject());
    // Gives the copy a frame in which it would make its spot if it were going to.
    Frame();
    EXPECT_EQ(GameObject::Find("CardPutBackObject"), nullptr);
}

TEST_F(InventoryTest, TheScreenSeesOneRecordPerEntryInTypeOrder) {
    EXPECT_TRUE(inventory->getInventoryData().empty());
    // The maze key is stored first but comes out last, so the order of the records is that of the
    // types and not that of storing.
    auto* maze = Stored("Maze key", eInventoryItems::KeyMaze);
    auto* red = Stored("Red key", eInventoryItems::KeyRed);
    red->itemName = "Open";
    red->canBeHeld = true;
    Stored("Red key (1)", eInventoryItems::KeyRed);
    const auto data = inventory->getInventoryData();
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0].GameObjectInstanceID(), Id(red));
    EXPECT_EQ(data[0].ItemName(), "Open");
    // The quantity counts the type, not the entry. Two separate red keys make two records and each
    // of them says 2.
    EXPECT_EQ(data[0].Quantity(), 2);
    EXPECT_TRUE(data[0].CanBeHeld());
    EXPECT_EQ(data[1].Quantity(), 2) << "a second object of a non-stackable type is its own entry";
    EXPECT_EQ(data[2].GameObjectInstanceID(), Id(maze));
    EXPECT_EQ(data[2].Quantity(), 1);
    // No description was set, so the default text is used as the term to translate and must come
    // back in its translated form.
    EXPECT_EQ(data[2].ItemDescription(), Localization::Translate("Item Description Here")) << "translated";
}

TEST_F(InventoryTest, AnUnknownIdentityIsReportedForEachHandOver) {
    Stored("Key", eInventoryItems::KeyRed);
    // An identity that no stored item has. Each call must return -1 and leave the inventory as it
    // was, which the count at the end confirms.
    EXPECT_EQ(inventory->dropItemFromInventory(424242), -1);
    EXPECT_EQ(inventory->holdItemFromInventory(424242), -1);
    EXPECT_EQ(inventory->consumeItemFromInventory(424242), -1);
    // The matcher asks only that these three messages are present: their order is free and other
    // errors may stand beside them.
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ::testing::IsSupersetOf({"QelInventoryManagerScript.dropItemFromInventory() could not find "
                                         "inventory item with instanceID '424242'",
                                         "QelInventoryManagerScript.holdItemFromInventory() could not find "
                                         "inventory item with instanceID '424242'",
                                         "QelInventoryManagerScript.consumeItemFromInventory() could not "
                                         "find inventory item with instanceID "
                                         "'424242'"}));
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 1);
}

TEST_F(InventoryTest, ConsumingRunsTheItemsConsumerThatThenRemovesIt) {
    GameObject* milk = Thing("Milk", -3.0f);
    milk->AddComponent<InventoryConsumer>();
    auto* item = Wake<InteractableInventoryItemScript>(milk, [](auto& i) {
        i.inventoryItemType = eInventoryItems::TINTA;
        i.canBeConsumed = true;
    });
    Frame();
    Store(item);
    // The return value 0 says that none is left: the item leaves the stored entries at once,
    // although its object lives on until the consumption ends.
    EXPECT_EQ(inventory->consumeItemFromInventory(Id(item)), 0);
    auto* consumer = milk->GetComponent<InventoryConsumer>();
    EXPECT_TRUE(consumer->ConsumptionStarted());
    // The object was put away inactive and has to be active again while its consumer is at work.
    EXPECT_TRUE(milk->activeSelf());
    Ref<GameObject> alive = milk;
    Frames(3);
    EXPECT_TRUE(alive) << "until the item's own animation finishes";
    // The test calls this itself in place of the end of the animation. Only this call lets the
    // object be destroyed; the three frames before it did not.
    consumer->finishConsumption();
    Frames(2);
    EXPECT_FALSE(alive);
}

TEST_F(InventoryTest, AnItemIsConsumedOnceAndOnlyWithAConsumer) {
    GameObject* milk = Thing("Milk", -3.0f);
    auto* consumer = milk->AddComponent<InventoryConsumer>();
    auto* item = Wake<InteractableInventoryItemScript>(milk, [](auto& i) { i.canBeConsumed = true; });
    // The pill may be consumed according to its flag but has no consumer component, which is the
    // failing half of this test.
    auto* pill =
        Make<InteractableInventoryItemScript>("Pill", -3.0f, [](auto& i) { i.canBeConsumed = true; });
    Frame();
    ASSERT_EQ(item->myConsumer, consumer);
    item->consumeInventoryItem();
    EXPECT_TRUE(consumer->ConsumptionStarted());
    // The flag is put back by hand so that a second start would show up again. It stays false
    // because the item remembers that it has been consumed.
    consumer->consumptionStarted = false;
    item->consumeInventoryItem();
    EXPECT_FALSE(consumer->ConsumptionStarted()) << "consumed once only";
    // The log is emptied so that the exact match below sees nothing but the pill's error.
    log.Clear();
    pill->consumeInventoryItem();
    EXPECT_THAT(log.Messages(LogLevel::Error), ::testing::ElementsAre(::testing::HasSubstr("'Pill'")));
    // A failed attempt does not count as consumption, so the item is not marked as used.
    EXPECT_FALSE(pill->hasBeenConsumed);
}

// With no interaction manager to hand it to, an item stays where it is.
TEST_F(InventoryTest, WithoutAnInteractionManagerNothingLeavesTheInventory) {
    auto* key = Stored("Key", eInventoryItems::KeyRed);
    // Only the manager component is destroyed. The inventory component has to outlive it, because
    // the rest of the test calls it.
    Destroy(manager);
    Frame();
    ASSERT_EQ(InteractionManagerScript::Instance(), nullptr);
    log.Clear();
    EXPECT_EQ(inventory->holdItemFromInventory(Id(key)), -1);
    EXPECT_EQ(inventory->dropItemFromInventory(Id(key)), -1);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 1);
    ASSERT_EQ(inventory->inventoryItems.size(), 1u);
    // The failed hand-overs must leave the key put away: had it been activated before the manager
    // was looked for, it would be in the level and in the inventory at once.
    EXPECT_FALSE(key->gameObject()->activeSelf());
}

// A type outside the table (a bad scene value) is counted, in the first slot,
// rather than written past the counts.
TEST_F(InventoryTest, AnUnknownItemTypeCountsInTheFirstSlot) {
    // The values 42 and -1 both lie outside the table and are read from the same slot as Blocked.
    // That is why one stored item answers 1 to all three questions below.
    Stored("Odd", static_cast<eInventoryItems>(42));
    EXPECT_EQ(inventory->inventoryQuantity(static_cast<eInventoryItems>(42)), 1);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::Blocked), 1);
    EXPECT_EQ(inventory->inventoryQuantity(static_cast<eInventoryItems>(-1)), 1);
}

TEST_F(InventoryTest, AnItemWithoutAConsumerIsDestroyedInstead) {
    Ref<GameObject> key = Stored("Key", eInventoryItems::KeyRed)->gameObject();
    // An item's identity is the instance id of its game object, not that of the item component, so
    // it can be worked out from the object alone.
    inventory->consumeItemFromInventory(static_cast<int>(key->instanceId()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelInteractionManagerScript.consumeObjectFromInventory() asked to "
                             "consume item 'Key' but this item has no QelInventoryConsumer "
                             "attached. Destroying item instead!"));
    Frame();
    EXPECT_FALSE(key);
}

TEST_F(InventoryTest, ClearingDestroysTheStoredObjectsAndKeepsTheNotes) {
    Ref<GameObject> key = Stored("Key", eInventoryItems::KeyRed)->gameObject();
    // The second note is left at its defaults to show that such a note also survives clearing and
    // comes back with its default body.
    inventory->setNoteDataFromSavedGame({NoteEntry("Diary", "Day one"), NoteEntry()});
    inventory->clearInventoryItems();
    Frame();
    EXPECT_FALSE(key);
    EXPECT_TRUE(inventory->inventoryItems.empty());
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 0);
    const auto notes = inventory->getNoteDataForSavedGame();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].NoteTitle(), "Diary");
    EXPECT_EQ(notes[1].NoteBody(), "Note Body Here");
}

TEST_F(InventoryTest, ASecondInventoryRemovesItself) {
    // The Ref watches the whole object, since a duplicate manager takes its game object with it
    // and not just its own component.
    Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<InventoryManagerScript>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelInventoryManagerScript:: Duplicate instance of "
                             "QelInventoryManagerScript, deleting second one."));
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(InventoryManagerScript::Instance(), inventory);
}

TEST_F(InventoryTest, TheLookupNamesEachTypesTemplate) {
    const ObjectTypeLookup lookup;
    // The exact size pins the table, so adding or removing a type's template has to be matched
    // here.
    EXPECT_EQ(lookup.InventoryItemsLookup().size(), 10u);
    EXPECT_EQ(lookup.InventoryItemsLookup().at(eInventoryItems::KeyRed), "Key Final");
    EXPECT_EQ(lookup.InventoryItemsLookup().at(eInventoryItems::Blocked), "Keycard");
    EXPECT_EQ(ObjectTypeLookup::InventoryResourcePath, "InventoryItems/");
}

TEST_F(InventoryTest, APickedUpBatteryOrMilkJoinsThePlayersStock) {
    GameObject* handler = GameObject::Create("Battery");
    auto* consume = handler->AddComponent<AutoConsumo>();
    // The stock is compared with its value beforehand, so the amounts the player starts with do
    // not matter. Batteries are counted on the camera controller and milk on the health component.
    const int before = cam->qtBatery;
    consume->ConsumeLinterna();
    EXPECT_EQ(cam->qtBatery, before + 1);
    auto* salud = player->GetComponent<Salud>();
    const int milk = salud->milQty;
    consume->ConsumeLeche();
    EXPECT_EQ(salud->milQty, milk + 1);
}

}  // namespace
