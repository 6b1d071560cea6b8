#include "ui/MenuTab.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace orvane {

void MenuTab::Awake() {
    Selectable::Awake();
    transition = Transition::None;
    allTabs.clear();
    if (platform::Transform* parent = transform()->parent())
        for (MenuTab* tab : parent->gameObject()->GetComponentsInChildren<MenuTab>(true))
            allTabs.emplace_back(tab);
}

void MenuTab::highlight() {
    highlighted = true;
}

void MenuTab::unhighlight() {
    highlighted = false;
}

void MenuTab::ForceUnhighlight() {
    highlighted = false;
}

void MenuTab::ForceSelectTab() {
    for (const auto& tab : allTabs)
        if (tab) tab->highlighted = false;
    highlighted = true;
}

void MenuTab::OnPointerDown(platform::PointerEventData& eventData) {
    // Read before the base press selects the tab, so only a tab the pointer
    // already highlighted fires.
    const bool wasHighlighted = highlighted;
    Selectable::OnPointerDown(eventData);
    if (wasHighlighted) OnClickEvent.Invoke();
}

void MenuTab::OnPointerEnter(platform::PointerEventData& eventData) {
    Selectable::OnPointerEnter(eventData);
    highlight();
}

void MenuTab::OnPointerExit(platform::PointerEventData& eventData) {
    Selectable::OnPointerExit(eventData);
    unhighlight();
}

void MenuTab::OnSelect(platform::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ForceSelectTab();
}

void MenuTab::OnDeselect(platform::BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    unhighlight();
}

void MenuTab::OnSubmit(platform::BaseEventData&) {
    OnClickEvent.Invoke();
}

VELMOOR_COMPONENT(MenuTab, platform::Selectable) {
    type.Field("regularColor", &MenuTab::regularColor)
        .Field("highlightColor", &MenuTab::highlightColor)
        .Field("myText", &MenuTab::myText)
        .Field("OnClickEvent", &MenuTab::OnClickEvent)
        .Operation("highlight", &MenuTab::highlight)
        .Operation("unhighlight", &MenuTab::unhighlight)
        .Operation("ForceSelectTab", &MenuTab::ForceSelectTab)
        .Operation("ForceUnhighlight", &MenuTab::ForceUnhighlight);
}

}  // namespace orvane
