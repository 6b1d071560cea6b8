/*
 * Lists the open menu pages in the order they were enabled, and finds the control where selection
 * by keys or gamepad starts on a page. The last entry is the top page; disabling takes a page out
 * wherever it stands. StartSelection tries the control stored by Remember, then firstSelected,
 * then a search by position. The list holds bare pointers, so each OnEnable needs its OnDisable
 * before the page is destroyed.
 */
#include "platform/ui/NavigationPage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Controls whose middles are this close in height (screen pixels) share a row.
constexpr float kRowTolerance = 4.0f;

std::vector<NavigationPage*>& OpenPages() {
    static std::vector<NavigationPage*> pages;
    return pages;
}

bool Usable(const Selectable* s) {
    return s && s->isActiveAndEnabled() && s->IsInteractable() &&
           s->navigation.mode != Navigation::Mode::None;
}
}  // namespace

NavigationPage* NavigationPage::Top() {
    const auto& pages = OpenPages();
    return pages.empty() ? nullptr : pages.back();
}

void NavigationPage::OnEnable() {
    OpenPages().push_back(this);
}

void NavigationPage::OnDisable() {
    std::erase(OpenPages(), this);
}

// The top one, and of a row the leftmost, as a page reads.
Selectable* NavigationPage::FirstUsable() const {
    if (Usable(firstSelected.get())) return firstSelected.get();
    Selectable* first = nullptr;
    Vec2 firstAt{0.0f};
    for (Selectable* s : gameObject()->GetComponentsInChildren<Selectable>()) {
        if (!Usable(s)) continue;
        const RectTransform* rect = s->GetComponent<RectTransform>();
        const Vec2 at = rect ? Vec2(rect->worldCenter()) : Vec2(s->transform()->position());
        // Compared with the best so far: a control at height 502 and x 100 beats one at 500 and x
        // 300, as 2 pixels apart is one row, while one at height 510 beats both.
        const bool sameRow = std::abs(at.y - firstAt.y) < kRowTolerance;
        if (!first || (sameRow ? at.x < firstAt.x : at.y > firstAt.y)) {
            first = s;
            firstAt = at;
        }
    }
    return first;
}

Selectable* NavigationPage::StartSelection() const {
    if (GameObject* go = remembered_.get())
        if (auto* s = go->GetComponent<Selectable>(); Usable(s)) return s;
    return FirstUsable();
}

void NavigationPage::Remember(GameObject* selected) {
    // A selection outside this page clears the memory, so the next start falls back to
    // FirstUsable.
    remembered_ = selected && selected->transform()->IsChildOf(transform()) ? selected : nullptr;
}

void NavigationPage::OnCancel(BaseEventData& eventData) {
    Selectable* back = cancelButton.get();
    // With no button to press, the event stays unused. The navigation mode is not asked, so a Back
    // button that Usable would turn down can still answer Cancel.
    if (!back || !back->isActiveAndEnabled() || !back->IsInteractable()) return;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(back->gameObject());
    ExecuteEvents::Execute<ISubmitHandler>(back->gameObject(), eventData, &ISubmitHandler::OnSubmit);
    eventData.Use();
}

VELMOOR_COMPONENT(NavigationPage, Behaviour) {
    type.Field("firstSelected", &NavigationPage::firstSelected)
        .Field("cancelButton", &NavigationPage::cancelButton);
}

}  // namespace platform
