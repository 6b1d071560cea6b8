#include "ui/InventoryPage.h"

#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/services/Localization.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/InventoryActionsPanel.h"
#include "ui/InventoryItemInfoPanel.h"
#include "ui/InventoryItemSlot.h"
#include "ui/MenuTab.h"
#include "ui/OrvMenuButton.h"

#include <algorithm>

namespace orvane {

namespace {
std::string Counter(int shown, int total) {
    return std::to_string(shown) + " / " + std::to_string(total);
}
}  // namespace

void InventoryPage::Awake() {
    for (MenuTab* tab : gameObject()->GetComponentsInChildren<MenuTab>(true)) tabs_.emplace_back(tab);
    if (slots.empty() && itemsView)
        for (InventoryItemSlot* slot : itemsView->GetComponentsInChildren<InventoryItemSlot>(true))
            slots.emplace_back(slot);
}

void InventoryPage::Start() {
    started_ = true;
    ShowItems();
}

void InventoryPage::OnEnable() {
    // Each time the menu shows the page; the first time waits for Start, when the
    // widgets underneath have found their parts.
    if (started_) ShowItems();
}

int InventoryPage::PageCount() const {
    const int perPage = std::max(1, static_cast<int>(slots.size()));
    return std::max(1, (static_cast<int>(data_.size()) + perPage - 1) / perPage);
}

void InventoryPage::Refresh() {
    InventoryManagerScript* inventory = InventoryManagerScript::Instance();
    data_ = inventory ? inventory->getInventoryData() : std::vector<InventoryItemData>{};
    page_ = std::clamp(page_, 0, PageCount() - 1);
    const int first = page_ * static_cast<int>(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        InventoryItemSlot* slot = slots[i].get();
        if (!slot) continue;
        const int index = first + static_cast<int>(i);
        slot->ForceUnhighlight();
        if (index < static_cast<int>(data_.size())) {
            slot->setItemData(index, data_[static_cast<size_t>(index)]);
            slot->enableSlot();
        } else {
            slot->clearItemData();
            slot->disableSlot();
        }
    }
    if (pageLabel) pageLabel->text = Counter(page_ + 1, PageCount());
    if (emptyLabel) emptyLabel->gameObject()->SetActive(data_.empty());
    if (previousPageButton) previousPageButton->setButtonInteractionState(page_ > 0);
    if (nextPageButton) nextPageButton->setButtonInteractionState(page_ + 1 < PageCount());
    CancelSelection();
}

void InventoryPage::NextPage() {
    if (page_ + 1 >= PageCount()) return;
    ++page_;
    Refresh();
}

void InventoryPage::PreviousPage() {
    if (page_ == 0) return;
    --page_;
    Refresh();
}

void InventoryPage::PaintTabs() {
    for (const auto& tab : tabs_)
        if (tab && tab->targetGraphic)
            tab->targetGraphic->color = tab->highlighted ? tab->highlightColor : tab->regularColor;
}

void InventoryPage::Update() {
    PaintTabs();
    // The highlighted slot, by pointer or by selection, is the one the actions act
    // on; it stays selected when the pointer moves on to the action buttons.
    for (const auto& slot : slots) {
        if (!slot || !slot->highlighted) continue;
        const int index = slot->CurrentInventoryDataIndex();
        if (index >= 0 && index != selected_) Select(index);
        return;
    }
}

void InventoryPage::Select(int dataIndex) {
    selected_ = dataIndex;
    const InventoryItemData& item = data_[static_cast<size_t>(dataIndex)];
    if (infoPanel) infoPanel->setItemDetails(item);
    if (actionsPanel) actionsPanel->setButtonStates(item.canBeHeld, item.canBeDropped, item.canBeConsumed);
}

void InventoryPage::CancelSelection() {
    selected_ = -1;
    if (infoPanel) infoPanel->clearItemDetails();
    if (actionsPanel) actionsPanel->setButtonStates(false, false, false);
}

void InventoryPage::Act(Action action) {
    InventoryManagerScript* inventory = InventoryManagerScript::Instance();
    if (!inventory || selected_ < 0 || selected_ >= static_cast<int>(data_.size())) return;
    const int id = data_[static_cast<size_t>(selected_)].gameObjectInstanceID;
    if (action == Action::Consume) {
        inventory->consumeItemFromInventory(id);
        Refresh();
        return;
    }
    // The item goes into the world: give the player back the game first.
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance()) manager->closeMenu();
    if (action == Action::Hold)
        inventory->holdItemFromInventory(id);
    else
        inventory->dropItemFromInventory(id);
}

void InventoryPage::HoldSelected() {
    Act(Action::Hold);
}

void InventoryPage::DropSelected() {
    Act(Action::Drop);
}

void InventoryPage::ConsumeSelected() {
    Act(Action::Consume);
}

void InventoryPage::ShowItems() {
    if (notesView) notesView->SetActive(false);
    if (itemsView) itemsView->SetActive(true);
    Refresh();
}

void InventoryPage::ShowNotes() {
    if (itemsView) itemsView->SetActive(false);
    if (notesView) notesView->SetActive(true);
    note_ = 0;
    ShowNote();
}

void InventoryPage::ShowNote() {
    InventoryManagerScript* inventory = InventoryManagerScript::Instance();
    const int count = inventory ? static_cast<int>(inventory->notes.size()) : 0;
    note_ = std::clamp(note_, 0, std::max(0, count - 1));
    if (count == 0) {
        if (noteTitle) noteTitle->text = platform::Localization::Translate("notesEmpty");
        if (noteBody) noteBody->text.clear();
        if (noteCounter) noteCounter->text.clear();
        return;
    }
    const NoteEntry& note = inventory->notes[static_cast<size_t>(note_)];
    if (noteTitle) noteTitle->text = platform::Localization::Translate(note.NoteTitle());
    if (noteBody) noteBody->text = platform::Localization::Translate(note.NoteBody());
    if (noteCounter) noteCounter->text = Counter(note_ + 1, count);
}

void InventoryPage::NextNote() {
    ++note_;
    ShowNote();
}

void InventoryPage::PreviousNote() {
    if (note_ > 0) --note_;
    ShowNote();
}

VELMOOR_COMPONENT(InventoryPage, platform::Behaviour) {
    type.Field("itemsView", &InventoryPage::itemsView)
        .Field("notesView", &InventoryPage::notesView)
        .Field("infoPanel", &InventoryPage::infoPanel)
        .Field("actionsPanel", &InventoryPage::actionsPanel)
        .Field("pageLabel", &InventoryPage::pageLabel)
        .Field("emptyLabel", &InventoryPage::emptyLabel)
        .Field("previousPageButton", &InventoryPage::previousPageButton)
        .Field("nextPageButton", &InventoryPage::nextPageButton)
        .Field("noteTitle", &InventoryPage::noteTitle)
        .Field("noteBody", &InventoryPage::noteBody)
        .Field("noteCounter", &InventoryPage::noteCounter)
        .Field("slots", &InventoryPage::slots)
        .Operation("Refresh", &InventoryPage::Refresh)
        .Operation("NextPage", &InventoryPage::NextPage)
        .Operation("PreviousPage", &InventoryPage::PreviousPage)
        .Operation("HoldSelected", &InventoryPage::HoldSelected)
        .Operation("DropSelected", &InventoryPage::DropSelected)
        .Operation("ConsumeSelected", &InventoryPage::ConsumeSelected)
        .Operation("CancelSelection", &InventoryPage::CancelSelection)
        .Operation("ShowItems", &InventoryPage::ShowItems)
        .Operation("ShowNotes", &InventoryPage::ShowNotes)
        .Operation("NextNote", &InventoryPage::NextNote)
        .Operation("PreviousNote", &InventoryPage::PreviousNote);
}

}  // namespace orvane
