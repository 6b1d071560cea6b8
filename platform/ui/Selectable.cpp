/*
 * Keeps the pointer and selection state of a control, shows it as a tint and finds where the
 * selection moves next. The event handlers set one flag each and call UpdateTransition, which
 * reduces the flags to a single state and fades the target graphic to that state's colour. Enabled
 * controls register in a shared list, which FindSelectable searches for neighbours. Selection
 * itself goes through the event system; the flag here changes only in OnSelect, OnDeselect and
 * OnDisable.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

namespace {
// The list holds plain pointers that it does not own: OnEnable adds them and OnDisable takes them
// out. Changing it while FindSelectable loops over it would invalidate that loop.
std::vector<Selectable*>& Enabled() {
    static std::vector<Selectable*> list;
    return list;
}

Vec2 CentreOf(const Selectable& s) {
    const RectTransform* rt = s.GetComponent<RectTransform>();
    // The rectangle's centre is used rather than the pivot, so a control with its pivot at an edge
    // is still judged by where its middle is.
    return rt ? Vec2(rt->worldCenter()) : Vec2(s.transform()->position());
}
}  // namespace

const std::vector<Selectable*>& Selectable::allSelectables() {
    return Enabled();
}

bool Selectable::IsInteractable() const {
    return interactable && groups_.Of(*gameObject()).interactable;
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    UpdateTransition();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority: Disabled hides a held press, and a selected control
    // under the pointer shows Selected, not Highlighted.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::ColorFor(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return colors.highlightedColor;
        case SelectionState::Pressed:
            return colors.pressedColor;
        case SelectionState::Selected:
            return colors.selectedColor;
        case SelectionState::Disabled:
            return colors.disabledColor;
        case SelectionState::Normal:
            break;
    }
    return colors.normalColor;
}

void Selectable::UpdateTransition(bool instant) {
    // Recorded before the early return, so that a control without a tint or graphic does not look
    // changed to LateUpdate on every frame.
    shownInteractable_ = IsInteractable();
    Graphic* g = targetGraphic.get();
    if (transition != Transition::ColorTint || !g) return;
    Color c = ColorFor(currentSelectionState());
    const float k = colors.colorMultiplier;
    // The multiplier scales alpha as well: the default disabled alpha of 0.5 becomes 1 with a
    // multiplier of 2.
    c = Color(c.r * k, c.g * k, c.b * k, c.a * k);
    g->CrossFadeColor(c, instant ? 0.0f : colors.fadeDuration, true);
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A request made while the event system is already selecting is dropped, not queued.
    if (es && !es->alreadySelecting()) es->SetSelectedGameObject(gameObject());
}

Selectable* Selectable::FindSelectable(Vec2 direction) const {
    // A zero vector has no direction, and normalizing it would divide by zero.
    if (direction == Vec2(0.0f)) return nullptr;
    direction = glm::normalize(direction);
    const Vec2 here = CentreOf(*this);
    const EventSystem* events = EventSystem::current();
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : Enabled()) {
        // A control with navigation mode None is passed over as a target too, not only as a
        // starting point.
        if (s == this || !s->isActiveAndEnabled() || !s->IsInteractable() ||
            s->navigation.mode == Navigation::Mode::None)
            continue;
        const Vec2 to = CentreOf(*s) - here;
        const float along = glm::dot(direction, to);
        // Skips what lies behind or exactly to the side. It also skips a control with the same
        // centre, whose squared distance of zero would be the divisor below.
        if (along <= 0.0f) continue;
        // Favour what lies straight ahead and near: the projection over the squared distance.
        const float score = along / glm::dot(to, to);
        // Asked last, as it hit-tests: a control under another page, or on a hidden
        // canvas, is not a neighbour.
        if (score > bestScore && (!events || events->PointerCanReach(s->gameObject()))) {
            // Looking right, a control at (100, 0) scores 100 / 10000 = 0.01 and one at (60, 80)
            // scores 0.006, so the first wins. On equal scores the one enabled earlier stays, as
            // the comparison is strict.
            bestScore = score;
            best = s;
        }
    }
    return best;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    return Navigate(MoveDirection::Left);
}
Selectable* Selectable::FindSelectableOnRight() const {
    return Navigate(MoveDirection::Right);
}
Selectable* Selectable::FindSelectableOnUp() const {
    return Navigate(MoveDirection::Up);
}
Selectable* Selectable::FindSelectableOnDown() const {
    return Navigate(MoveDirection::Down);
}

// Explicit mode answers from its own references, null included, without a search. Horizontal and
// Vertical only filter which moves are allowed: a Right move can still land on a control that is
// up and to the right, because FindSelectable accepts anything ahead.
Selectable* Selectable::Navigate(MoveDirection direction) const {
    using Mode = Navigation::Mode;
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    switch (navigation.mode) {
        case Mode::None:
            return nullptr;
        case Mode::Explicit:
            switch (direction) {
                case MoveDirection::Left:
                    return navigation.selectOnLeft.get();
                case MoveDirection::Right:
                    return navigation.selectOnRight.get();
                case MoveDirection::Up:
                    return navigation.selectOnUp.get();
                case MoveDirection::Down:
                    return navigation.selectOnDown.get();
                case MoveDirection::None:
                    return nullptr;
            }
            return nullptr;
        case Mode::Horizontal:
            if (!horizontal) return nullptr;
            break;
        case Mode::Vertical:
            if (horizontal) return nullptr;
            break;
        case Mode::Automatic:
            break;
    }
    switch (direction) {
        case MoveDirection::Left:
            return FindSelectable({-1, 0});
        case MoveDirection::Right:
            return FindSelectable({1, 0});
        case MoveDirection::Up:
            return FindSelectable({0, 1});
        case MoveDirection::Down:
            return FindSelectable({0, -1});
        case MoveDirection::None:
            break;
    }
    return nullptr;
}

void Selectable::OnMove(AxisEventData& eventData) {
    // The event is used only when there is a neighbour to go to; otherwise it is left unused.
    if (Selectable* next = Navigate(eventData.moveDir)) {
        next->Select();
        eventData.Use();
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable() && navigation.mode != Navigation::Mode::None)
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject(), eventData);
    // Set even when the control is not interactable; currentSelectionState tests Disabled first,
    // so the press does not show.
    isPointerDown_ = true;
    UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    isPointerDown_ = false;
    UpdateTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    UpdateTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    UpdateTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    UpdateTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    UpdateTransition();
}

void Selectable::Awake() {
    // A graphic that is already assigned is kept. If the object has none either, the reference
    // stays empty and UpdateTransition shows nothing.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Enabled().push_back(this);
    // Instant, so a control that appears has its colour at once instead of fading to it.
    UpdateTransition(true);
}

void Selectable::OnDisable() {
    std::erase(Enabled(), this);
    // A disabled control cannot count on the matching exit, release or deselect events, so stale
    // flags would otherwise still show when it is enabled again.
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    UpdateTransition(true);
}

void Selectable::LateUpdate() {
    // Compares with what was last shown, so a fade is started only when interactability flips and
    // not on every frame.
    if (IsInteractable() != shownInteractable_) UpdateTransition();
}

using SelectableTransition = Selectable::Transition;
using NavigationMode = Navigation::Mode;
// The numbers here and in the next table follow the order of the enumerators in the header, so a
// reordering there must be repeated here.
VELMOOR_ENUM(SelectableTransition, {"None", 0}, {"ColorTint", 1});
VELMOOR_ENUM(NavigationMode, {"None", 0}, {"Horizontal", 1}, {"Vertical", 2}, {"Automatic", 3},
             {"Explicit", 4});
VELMOOR_RECORD(ColorBlock) {
    type.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}
VELMOOR_RECORD(Navigation) {
    type.Field("mode", &Navigation::mode)
        .Field("selectOnUp", &Navigation::selectOnUp)
        .Field("selectOnDown", &Navigation::selectOnDown)
        .Field("selectOnLeft", &Navigation::selectOnLeft)
        .Field("selectOnRight", &Navigation::selectOnRight);
}
VELMOOR_COMPONENT(Selectable, Behaviour) {
    type.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Field("navigation", &Selectable::navigation)
        .Operation("Select", &Selectable::Select)
        .Operation("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace platform
