// The inventory screen's widgets as the pause menu's page template makes them:
// exclusive slot highlighting, disabled slots, the stack count, the permitted
// actions and the tabs' press rule.
#include "interaction/InventoryItemData.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TestSupport.h"
#include "ui/InventoryActionsPanel.h"
#include "ui/InventoryItemInfoPanel.h"
#include "ui/InventoryItemSlot.h"
#include "ui/MenuTab.h"
#include "ui/OrvMenuButton.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace orvane;

namespace {

// Exercises the slot, info panel, action panel and tab widgets on a real instance of the
// InventoryPage template. The constructor puts the page under a canvas and runs one frame, so the
// widgets have started before a test touches them. Tests fetch widgets by their path in the page
// and call the pointer handlers directly, without an event system, so each test has to give enter,
// down, up and exit in the order a pointer would.
class InventoryWidgetsTest : public velmoor_test::EngineTest {
protected:
    InventoryWidgetsTest() {
        engine->AddSystem(std::make_unique<UiSystem>());
        GameObject* menu = GameObject::Create("Menu");
        menu->AddComponent<Canvas>();
        page = SceneFile::InstantiateTemplate("InventoryPage", menu->transform(), nullptr, nullptr);
        Frames(1);
    }
    template <class T>
    T* At(const char* path) const {
        // The path is relative to the page and follows the template's object names, so renaming an
        // object there breaks the lookup.
        return page->FindChildComponent<T>(path);
    }
    InventoryItemSlot* Slot(int i) const {
        return At<InventoryItemSlot>(("Items/Slots/Slot" + std::to_string(i)).c_str());
    }
    static InventoryItemData Item(bool stackable, int quantity) {
        // Only the stackable flag and the quantity vary between tests. The name and description
        // are the texts the slot and the info panel are expected to show.
        return InventoryItemData("Fuse", {}, "A fuse", stackable, quantity, true, true, false, 7);
    }
    PointerEventData pointer;
    GameObject* page = nullptr;
};

TEST_F(InventoryWidgetsTest, HighlightingASlotUnhighlightsItsSiblingsButADisabledSlotIgnoresThePointer) {
    InventoryItemSlot* first = Slot(0);
    InventoryItemSlot* second = Slot(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->allItemSlots.size(), 8u);
    // The page leaves the slots it has no item for disabled.
    EXPECT_FALSE(first->IsInteractable());
    // Both slots must be enabled first, because a disabled slot ignores the pointer and the
    // exclusive highlight could not be seen.
    first->enableSlot();
    second->enableSlot();

    first->OnPointerEnter(pointer);
    EXPECT_TRUE(first->highlighted);
    EXPECT_EQ(first->myName->color, first->highlightColor);
    second->OnPointerEnter(pointer);
    EXPECT_TRUE(second->highlighted);
    EXPECT_FALSE(first->highlighted);
    EXPECT_EQ(first->myName->color, first->regularColor);

    // Clears the second slot's highlight before the first is disabled. Enter and select are then
    // both tried on the disabled slot, since either could highlight it.
    second->OnPointerExit(pointer);
    first->disableSlot();
    EXPECT_EQ(first->myImage->color, first->disabledColor);
    first->OnPointerEnter(pointer);
    BaseEventData selection;
    first->OnSelect(selection);
    EXPECT_FALSE(first->highlighted);
}

TEST_F(InventoryWidgetsTest, OnlyAStackableItemShowsItsCount) {
    InventoryItemSlot* slot = Slot(0);
    // The quantity is 2 here, so the hidden count comes from the item not being stackable rather
    // than from a stack of one.
    slot->setItemData(3, Item(false, 2));
    EXPECT_EQ(slot->CurrentInventoryDataIndex(), 3);
    EXPECT_TRUE(slot->myName->enabled());
    EXPECT_EQ(slot->myName->text, "Fuse");
    EXPECT_FALSE(slot->myCount->enabled());

    slot->setItemData(4, Item(true, 3));
    EXPECT_TRUE(slot->myCount->enabled());
    EXPECT_EQ(slot->myCount->text, "x3");

    // Clearing resets the index to -1, which no item can have, and hides the name and picture
    // instead of leaving the last item's on show.
    slot->clearItemData();
    EXPECT_EQ(slot->CurrentInventoryDataIndex(), -1);
    EXPECT_FALSE(slot->myName->enabled());
    EXPECT_FALSE(slot->myImage->enabled());
}

TEST_F(InventoryWidgetsTest, TheInfoPanelShowsAndHidesTheItem) {
    auto* info = At<InventoryItemInfoPanel>("Items/Info");
    info->setItemDetails(Item(false, 1));
    EXPECT_EQ(info->myTitle->text, "Fuse");
    EXPECT_EQ(info->myDescription->text, "A fuse");
    EXPECT_TRUE(info->myImage->enabled());
    info->clearItemDetails();
    EXPECT_FALSE(info->myTitle->enabled());
    EXPECT_FALSE(info->myDescription->enabled());
}

TEST_F(InventoryWidgetsTest, TheFirstPermittedActionIsCancelWhenNothingIsPermitted) {
    auto* actions = At<InventoryActionsPanel>("Items/Actions");
    ASSERT_NE(actions->cancelButton.get(), nullptr);
    const struct {
        bool hold, drop, consume;
        const char* first;
    } rows[] = {{false, false, false, "CancelButton"},
                {true, true, true, "HoldButton"},
                {false, true, true, "DropButton"},
                {false, false, true, "ConsumeButton"}};
    // The same panel takes all the rows in turn, so each call must also undo the buttons permitted
    // by the row before. The order of preference is hold, drop, consume: with drop and consume
    // permitted the answer is DropButton, and cancel is left for when none is.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        actions->setButtonStates(row.hold, row.drop, row.consume);
        EXPECT_EQ(actions->getFirstPermittedActionButton()->gameObject()->name(), row.first);
    }
}

TEST_F(InventoryWidgetsTest, APressFiresATabOnlyWhenItWasHighlighted) {
    auto* items = At<MenuTab>("Tabs/ItemsTab");
    auto* notes = At<MenuTab>("Tabs/NotesTab");
    int fired = 0;
    notes->OnClickEvent.AddListener([&] { ++fired; });

    // Pressed without a preceding enter, so nothing fires. The release and exit that follow end
    // this press before the proper one begins.
    notes->OnPointerDown(pointer);
    EXPECT_EQ(fired, 0);
    notes->OnPointerUp(pointer);
    notes->OnPointerExit(pointer);

    notes->OnPointerEnter(pointer);
    // The tab fires on the press itself, not on the release, unlike the menu buttons.
    notes->OnPointerDown(pointer);
    EXPECT_EQ(fired, 1);

    // The notes tab is still highlighted from the enter above, so selecting the items tab by code
    // must also take the highlight away from its sibling.
    items->ForceSelectTab();
    EXPECT_TRUE(items->highlighted);
    EXPECT_FALSE(notes->highlighted);
}

}  // namespace
