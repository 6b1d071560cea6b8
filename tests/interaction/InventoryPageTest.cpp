// The pause menu's inventory page over a real inventory: pages of slots filled from
// the stored items, the highlighted slot choosing the item, and the actions handing
// it to the player.
#include "InteractionWorld.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InventoryConsumer.h"
#include "platform/core/SceneFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/InventoryActionsPanel.h"
#include "ui/InventoryItemInfoPanel.h"
#include "ui/InventoryItemSlot.h"
#include "ui/InventoryPage.h"
#include "ui/OrvMenuButton.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace orvane;

namespace {

// Runs the inventory page against items held by the real inventory manager. Each test stores its
// items or notes first, then calls Open, which builds the page from its template under a canvas
// and runs a frame; the page pointer is null until then, so Slot and Action may only be used
// afterwards. Tests act through pointer events on slots and through the page's own methods, and
// read the results back from slot indices, labels and button states. A slot index of -1 means that
// the slot or the selection is empty.
class InventoryPageTest : public velmoor_test::InteractionWorld {
protected:
    void Open() {
        GameObject* menu = GameObject::Create("Menu");
        menu->AddComponent<Canvas>();
        page = SceneFile::InstantiateTemplate("InventoryPage", menu->transform(), nullptr, nullptr)
                   ->GetComponent<InventoryPage>();
        Frame();
    }
    InventoryItemSlot* Slot(int i) const { return page->slots[static_cast<size_t>(i)].get(); }
    OrvMenuButton* Action(const char* name) const {
        return page->actionsPanel->gameObject()->FindChildComponent<OrvMenuButton>(name);
    }
    PointerEventData pointer;
    InventoryPage* page = nullptr;
};

TEST_F(InventoryPageTest, TheItemsFillThePagesInTypeOrderAndTheRestOfTheSlotsAreDisabled) {
    // The nine fuses go in before the key, so the key's place in the first slot can only come from
    // sorting by type. Each fuse is an entry of its own, which makes ten entries for eight slots.
    for (int i = 0; i < 9; ++i) Store(Item("Fuse " + std::to_string(i), -3.0f, eInventoryItems::Mecanismo));
    Store(Item("Red key", -3.0f, eInventoryItems::KeyRed));
    Open();
    ASSERT_EQ(page->slots.size(), 8u);
    EXPECT_EQ(page->PageCount(), 2);
    EXPECT_EQ(page->pageLabel->text, "1 / 2");
    EXPECT_EQ(Slot(0)->CurrentInventoryDataIndex(), 0);
    // The probe is never stored, so it does not disturb the page. It has another object name than
    // the stored key but the same item name, which shows that the slot prints the item's name and
    // not the object's.
    EXPECT_EQ(Slot(0)->myName->text, Item("probe", -3.0f, eInventoryItems::KeyRed)->ItemName())
        << "the key's type sorts before the fuses'";
    EXPECT_FALSE(page->previousPageButton->IsInteractable());

    page->NextPage();
    EXPECT_EQ(page->pageLabel->text, "2 / 2");
    // A slot holds the index into the whole list, not into the page: the second slot of the second
    // page is 8 + 1 = 9, the last of the ten entries.
    EXPECT_EQ(Slot(1)->CurrentInventoryDataIndex(), 9);
    EXPECT_TRUE(Slot(1)->IsInteractable());
    EXPECT_FALSE(Slot(2)->IsInteractable());
    EXPECT_EQ(Slot(2)->CurrentInventoryDataIndex(), -1);
    EXPECT_FALSE(page->nextPageButton->IsInteractable());
    page->NextPage();
    // Pages count from zero here while the label counts from one, so page 1 is the one labelled "2
    // / 2".
    EXPECT_EQ(page->CurrentPage(), 1) << "there is no third page";
}

TEST_F(InventoryPageTest, TheHighlightedSlotChoosesTheItemAndHoldPutsItInTheHand) {
    InteractableInventoryItemScript* key = Item("Red key", -3.0f, eInventoryItems::KeyRed);
    key->canBeHeld = true;
    Store(key);
    Open();
    EXPECT_FALSE(Action("HoldButton")->IsInteractable()) << "nothing is chosen yet";
    EXPECT_EQ(page->actionsPanel->getFirstPermittedActionButton(), Action("CancelButton"));

    Slot(0)->OnPointerEnter(pointer);
    Frame();
    EXPECT_EQ(page->SelectedIndex(), 0);
    EXPECT_TRUE(page->infoPanel->myTitle->enabled());
    EXPECT_TRUE(Action("HoldButton")->IsInteractable());
    // Only canBeHeld was set on the key, so choosing it opens the hold action and leaves the
    // consume action closed.
    EXPECT_FALSE(Action("ConsumeButton")->IsInteractable());
    Slot(0)->OnPointerExit(pointer);  // on the way to the hold button
    Frame();
    EXPECT_EQ(page->SelectedIndex(), 0) << "the choice outlives the pointer leaving the slot";

    page->HoldSelected();
    Frame();
    EXPECT_EQ(manager->getHeldObject(), key->gameObject());
    // The key was the only one of its type, so the stored object itself goes to the hand and
    // nothing is left to count.
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyRed), 0);
}

TEST_F(InventoryPageTest, ConsumingUsesTheItemUpAndLaysThePageOutAgain) {
    GameObject* milk = Thing("Milk", -3.0f);
    milk->AddComponent<InventoryConsumer>();
    auto* item = Wake<InteractableInventoryItemScript>(milk, [](auto& i) {
        i.inventoryItemType = eInventoryItems::TINTA;
        i.canBeConsumed = true;
    });
    Frame();
    Store(item);
    Open();
    Slot(0)->OnPointerEnter(pointer);
    Frame();
    page->ConsumeSelected();
    EXPECT_TRUE(milk->GetComponent<InventoryConsumer>()->ConsumptionStarted());
    // No frame runs between the consume call and these checks: the page has to refill its slots
    // and drop its selection within the call, or a slot would still point at an entry that is
    // gone.
    EXPECT_EQ(Slot(0)->CurrentInventoryDataIndex(), -1);
    EXPECT_EQ(page->SelectedIndex(), -1);
    EXPECT_TRUE(page->emptyLabel->gameObject()->activeSelf());
}

TEST_F(InventoryPageTest, TheNotesViewShowsTheJournalOneNoteAtATime) {
    // The notes are placed straight into the inventory's list, and before Open.
    inventory->notes = {NoteEntry("First page", "It was raining."),
                        NoteEntry("Second page", "The lights hum.")};
    Open();
    page->ShowNotes();
    EXPECT_FALSE(page->itemsView->activeSelf());
    EXPECT_EQ(page->noteTitle->text, "First page");
    EXPECT_EQ(page->noteCounter->text, "1 / 2");
    page->NextNote();
    // The second call comes when the last note is already showing; it must neither wrap round to
    // the first note nor run past the end of the list.
    page->NextNote();
    EXPECT_EQ(page->noteBody->text, "The lights hum.") << "the last note stays";
    EXPECT_EQ(page->noteCounter->text, "2 / 2");
    page->ShowItems();
    EXPECT_TRUE(page->itemsView->activeSelf());
    EXPECT_FALSE(page->notesView->activeSelf());
}

}  // namespace
