#pragma once
// The inventory and notes page of the pause menu. Each time it is shown it lays the
// stored items into its grid of slots, a page at a time; the slot the pointer or
// the selection highlights shows its item in the information panel and enables the
// actions the item permits. Hold and drop hand the item to the player and close
// the menu; consume uses it up and lays the page out again. The notes view shows
// the journal's notes one at a time.
//
// Works alike with the mouse (hover, click), touch (the press highlights, the
// release on an action acts) and the gamepad or keys (the selection moves over the
// tabs, the slots and on to the actions). The page colours its tabs by their
// highlight, as the buttons colour themselves.

#include "interaction/InventoryItemData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform {
class Text;
}

namespace orvane {

class InventoryActionsPanel;
class InventoryItemInfoPanel;
class InventoryItemSlot;
class MenuTab;
class OrvMenuButton;

class InventoryPage : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> itemsView;  // the grid, the information and the actions
    platform::Ref<platform::GameObject> notesView;
    platform::Ref<InventoryItemInfoPanel> infoPanel;
    platform::Ref<InventoryActionsPanel> actionsPanel;
    platform::Ref<platform::Text> pageLabel;   // "1 / 3"
    platform::Ref<platform::Text> emptyLabel;  // shown when nothing is stored
    platform::Ref<OrvMenuButton> previousPageButton;
    platform::Ref<OrvMenuButton> nextPageButton;
    platform::Ref<platform::Text> noteTitle;
    platform::Ref<platform::Text> noteBody;
    platform::Ref<platform::Text> noteCounter;  // "2 / 5"
    // The grid's slots, in reading order: every slot under `itemsView` when not set.
    std::vector<platform::Ref<InventoryItemSlot>> slots;

    // Lays the current page of items into the slots.
    void Refresh();
    void NextPage();
    void PreviousPage();
    void HoldSelected();
    void DropSelected();
    void ConsumeSelected();
    // Forgets the selection: no details, no actions.
    void CancelSelection();
    void ShowItems();
    void ShowNotes();
    void NextNote();
    void PreviousNote();

    int SelectedIndex() const { return selected_; }
    int CurrentPage() const { return page_; }
    int PageCount() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    enum class Action { Hold, Drop, Consume };
    void Act(Action action);
    void Select(int dataIndex);
    void ShowNote();

    void PaintTabs();

    std::vector<platform::Ref<MenuTab>> tabs_;  // every tab below the page
    std::vector<InventoryItemData> data_;
    int page_ = 0;
    int selected_ = -1;
    int note_ = 0;
    bool started_ = false;
};

}  // namespace orvane
