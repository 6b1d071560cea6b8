/*
 * Turns the frame's pointer events and navigation keys into handler calls on UI objects. Update,
 * run only by the current system, first plays the pointer events through Press, MoveTo and
 * Release, then refreshes the mouse's hovering, follows a change of the top page and last acts on
 * keys. Each pointer id has a record in pointers_ that carries its press, drag and hover state
 * from event to event. Hits come from laying out the UI afresh and searching it from the front,
 * and the selection is shared by pointer and keys.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/NavigationPage.h"
#include "platform/ui/OnScreenKeyboard.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTraversal.h"

#include <algorithm>

namespace platform {

namespace {

// Two clicks closer than this (real seconds) on the same object count as a double click.
constexpr double kMultiClickTime = 0.3;

// The system enabled last is at the back and is the current one. When it is disabled, the one
// enabled before it takes over.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool IsMouse(int pointerId) {
    return pointerId < 0;
}

// Touches, with ids from 0 up, count as the left button.
PointerButton ButtonOf(int pointerId) {
    if (pointerId == -2) return PointerButton::Right;
    if (pointerId == -3) return PointerButton::Middle;
    return PointerButton::Left;
}

GameObject* ParentOf(GameObject* go) {
    Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

// Finds the nearest object that is, or lies above, both. If a is above b, that is a itself;
// objects in separate trees, or a null argument, give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = ParentOf(x))
        for (GameObject* y = b; y; y = ParentOf(y))
            if (x == y) return x;
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    const auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    // Switched off, it lets go of everything; destroyed (a scene change, the end of
    // the run), it tells no one, since the objects it would tell are going too.
    if (gameObject()->destroyed()) {
        pointers_.clear();
        selected_ = nullptr;
    } else {
        ReleaseAll();
    }
    // Removed only after ReleaseAll, so handlers called there still count this system among the
    // enabled ones.
    std::erase(EnabledSystems(), this);
}

void EventSystem::Start() {
    if (GameObject* first = firstSelectedGameObject.get()) SetSelectedGameObject(first);
}

void EventSystem::Update() {
    if (current() != this) return;
    // Keys the on-screen keyboard has taken this frame must not steer the UI as well.
    const bool navigating = sendNavigationEvents && !OnScreenKeyboard::Get().tookKeysThisFrame();
    const MoveDirection move = navigating ? HeldMove() : MoveDirection::None;
    const bool submit = navigating && Input::GetButtonDown(submitButton);
    const bool cancel = navigating && Input::GetButtonDown(cancelButton);
    // Keys clear the flag and pointer events set it afterwards, so the pointer wins in a frame
    // that has both. FollowPages reads it to decide whether a new page gets a selection.
    if (move != MoveDirection::None || Input::anyButtonDown() || Input::anyKeyDown()) pointerInUse_ = false;
    // A copy: a handler may feed more input, which waits for the next frame.
    const std::vector<PointerEvent> events = Input::pointerEvents();
    if (!events.empty()) pointerInUse_ = true;
    for (const PointerEvent& e : events) ProcessPointerEvent(e);
    // The UI may have moved under a still mouse.
    if (auto it = pointers_.find(-1); it != pointers_.end()) {
        PointerEventData& mouse = it->second.data;
        Hover(mouse, Raycast(mouse.position));
    }
    // Pages are followed before keys are acted on, so a key pressed in the frame a page opens
    // already applies to that page.
    FollowPages();
    if (navigating) Navigate(move, submit, cancel);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data;
    data.eventSystem = this;
    SetSelectedGameObject(selected, data);
}

// The old object hears the deselect while it is still selected_, and the new one hears the select
// once it has become selected_. The selecting_ flag refuses nested changes, which would upset that
// order.
void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    if (selecting_) {
        Debug::LogError("EventSystem:: cannot select '" +
                        std::string(selected ? selected->name() : "nothing") +
                        "' from inside a select or deselect handler.");
        return;
    }
    // Selecting the same object again sends no events.
    if (selected == selected_.get()) return;
    selecting_ = true;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), eventData, &IDeselectHandler::OnDeselect);
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, eventData, &ISelectHandler::OnSelect);
    selecting_ = false;
}

template <class F>
void EventSystem::ForEachHit(Vec2 screenPoint, F&& hit) const {
    // Laid out at each query, since a handler called a moment ago may have moved, shown or hidden
    // something.
    LayOut();
    // Walked from the end, so what is drawn in front is tested first. The callback returns false
    // to stop the search.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const Graphic* g = it->graphic;
        if (!g->raycastTarget || !it->blocksRaycasts || !it->ClipContains(screenPoint)) continue;
        if (g->Raycast(screenPoint) && !hit(g->gameObject())) return;
    }
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<GameObject*> hits;
    ForEachHit(screenPoint, [&](GameObject* go) {
        // An object hit through several graphics is listed once, at its frontmost place.
        if (std::find(hits.begin(), hits.end(), go) == hits.end()) hits.push_back(go);
        return true;
    });
    return hits;
}

GameObject* EventSystem::Raycast(Vec2 screenPoint) const {
    GameObject* top = nullptr;
    ForEachHit(screenPoint, [&](GameObject* go) {
        top = go;
        return false;
    });
    return top;
}

void EventSystem::LayOut() const {
    UiTraversal::Collect(Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                         items_);
}

// Tests the centre of the target's rectangle. A hit on a label inside a button climbs to the
// button and counts, while a panel covering the centre leads elsewhere and does not. A target
// without a RectTransform counts as reachable, null does not.
bool EventSystem::PointerCanReach(GameObject* target) const {
    const RectTransform* rect = target ? target->GetComponent<RectTransform>() : nullptr;
    if (!rect) return target != nullptr;
    return ExecuteEvents::GetEventHandler<ISelectHandler>(Raycast(Vec2(rect->worldCenter()))) == target;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* p = pointer(pointerId);
    return p && p->pointerEnter.get();
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

// Finds the pointer's record or makes one. The used flag is cleared for each new event, while
// press, drag and hover state stay.
EventSystem::PointerRecord& EventSystem::Record(int pointerId) {
    auto [it, made] = pointers_.try_emplace(pointerId);
    if (made) {
        it->second.data.pointerId = pointerId;
        it->second.data.button = ButtonOf(pointerId);
    }
    it->second.data.eventSystem = this;
    it->second.data.used = false;
    return it->second;
}

void EventSystem::ProcessPointerEvent(const PointerEvent& e) {
    switch (e.kind) {
        case PointerEvent::Kind::Down: {
            PointerRecord& p = Record(e.pointerId);
            if (p.down) Release(p, p.data.position);  // the up went missing: finish that press first
            Press(p, e.position);
            break;
        }
        case PointerEvent::Kind::Up: {
            auto it = pointers_.find(e.pointerId);
            // An up without a matching down is dropped and makes no record.
            if (it != pointers_.end() && it->second.down) Release(Record(e.pointerId), e.position);
            break;
        }
        case PointerEvent::Kind::Move:
            if (IsMouse(e.pointerId)) {
                // One mouse: every button's press follows it; the left one tracks hovering.
                MoveTo(Record(-1), e.position, true);
                // Right and middle presses follow the mouse for dragging only. Were they to hover
                // too, each would send its own enter and exit calls.
                for (int id : {-2, -3})
                    if (auto it = pointers_.find(id); it != pointers_.end() && it->second.down)
                        MoveTo(Record(id), e.position, false);
            } else if (auto it = pointers_.find(e.pointerId); it != pointers_.end() && it->second.down) {
                // A touch moves only while it is down, since a finger off the screen has no
                // position to hover at.
                MoveTo(Record(e.pointerId), e.position, true);
            }
            break;
        case PointerEvent::Kind::Scroll: {
            PointerEventData& p = Record(IsMouse(e.pointerId) ? -1 : e.pointerId).data;
            p.scrollDelta = e.scroll;
            // A wheel event without a position scrolls where the mouse was last seen.
            const Vec2 at = e.position != Vec2(0.0f) ? e.position : p.position;
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(Raycast(at), p, &IScrollHandler::OnScroll);
            // Cleared so that later events of this pointer do not report scrolling.
            p.scrollDelta = Vec2(0.0f);
            break;
        }
    }
}

void EventSystem::MoveTo(PointerRecord& record, Vec2 position, bool hover) {
    PointerEventData& p = record.data;
    // Must be taken before position is overwritten. Drag relies on it, as a zero delta sends no
    // drag event.
    p.delta = position - p.position;
    p.position = position;
    GameObject* hit = Raycast(position);
    p.pointerCurrentRaycast = hit;
    if (hover) Hover(p, hit);
    if (record.down) Drag(p);
}

void EventSystem::Press(PointerRecord& record, Vec2 position) {
    PointerEventData& p = record.data;
    // Setting the position first keeps the jump from where the last finger lifted from counting as
    // movement.
    if (p.pointerId >= 0) p.position = position;  // a new touch starts where it lands
    // A mouse pressed away from its last known place has moved there first. The record is not down
    // yet, so this cannot start a drag.
    if (position != p.position) MoveTo(record, position, p.pointerId == -1);
    record.down = true;
    GameObject* hit = Raycast(position);
    p.pointerCurrentRaycast = hit;
    if (!IsMouse(p.pointerId)) Hover(p, hit);  // a touch enters as it lands

    p.eligibleForClick = true;
    p.delta = Vec2(0.0f);
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = position;
    p.pointerPressRaycast = hit;

    // Pressing anything but the selection (or nothing) clears it; a selectable
    // that is pressed selects itself in its down handler.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.get())
        SetSelectedGameObject(nullptr, p);

    // The nearest object that takes the down also gets the up. If none does, the nearest click
    // handler is remembered instead, so an object that only handles clicks can still be clicked.
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, p, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const double now = Time::realtimeSinceStartup();
    // Timed from press to press. Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and
    // then 1 again, because the last gap of 0.4 exceeds 0.3.
    if (pressed && pressed == p.lastPress.get())
        p.clickCount = now - p.clickTime < kMultiClickTime ? p.clickCount + 1 : 1;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = pressed;
    p.rawPointerPress = hit;

    // The drag target is looked up apart from the press target, so a button inside a scrolling
    // list can take the press while the list takes the drag.
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (p.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            p.pointerDrag.get(), p, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Handlers hear up, click, drop and end of drag in that order. The press and drag fields are
// cleared only after the calls that report them.
void EventSystem::Release(PointerRecord& record, Vec2 position) {
    PointerEventData& p = record.data;
    // The record is still down, so the last stretch of movement can continue a drag or even begin
    // one before the up is sent.
    if (position != p.position) MoveTo(record, position, p.pointerId >= -1);
    GameObject* hit = Raycast(position);
    p.pointerCurrentRaycast = hit;

    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), p, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Clicks only if the handler under the pointer now is the one that was pressed. Sliding off a
    // button before letting go gives it the up but no click.
    if (p.pointerPress && p.pointerPress.get() == clickHandler && p.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, p, &IPointerClickHandler::OnPointerClick);
    const bool wasDragging = p.pointerDrag && p.dragging;
    if (wasDragging) ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, p, &IDropHandler::OnDrop);

    p.eligibleForClick = false;
    // Null if a drag took the press away, so the next press starts counting at 1.
    p.lastPress = p.pointerPress;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    if (wasDragging)
        ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(), p, &IEndDragHandler::OnEndDrag);
    p.dragging = false;
    p.pointerDrag = nullptr;
    record.down = false;

    if (!IsMouse(p.pointerId))
        Hover(p, nullptr);  // the finger has left the screen
    else if (p.pointerId == -1)
        Hover(p, hit);
}

// Starts a drag once the pointer has gone far enough from the press, then reports each movement.
void EventSystem::Drag(PointerEventData& p) {
    if (!p.pointerDrag || !p.IsPointerMoving()) return;
    if (!p.dragging) {
        const Vec2 moved = p.position - p.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared, and the distance runs from the press point, so slow movement adds
        // up. With a threshold of 10, an offset of (6, 7) gives 85 against 100 and waits, while
        // (8, 7) gives 113 and starts the drag.
        if (p.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(p.pointerDrag.get(), p, &IBeginDragHandler::OnBeginDrag);
        p.dragging = true;
    }
    // Once dragging, the press no longer clicks.
    if (p.pointerPress.get() != p.pointerDrag.get()) {
        // The press belongs to another object than the drag, so it gets its up now and Release
        // finds nothing left to click. An object that takes both skips this and keeps its press
        // until Release.
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), p, &IPointerUpHandler::OnPointerUp);
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    // Also sent for the movement that began the drag, right after OnBeginDrag.
    ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.get(), p, &IDragHandler::OnDrag);
}

// Exit for the objects the pointer left, enter for those it came into; objects
// above both (their common ancestors) hear nothing.
void EventSystem::Hover(PointerEventData& p, GameObject* entered) {
    // Null when nothing was entered or when the object has since been destroyed. In both cases
    // whatever is left in hovered is told to exit, and the new object and everything above it are
    // entered afresh.
    GameObject* previous = p.pointerEnter.get();
    if (!entered || !previous) {
        // A copy, since an exit handler may cause hovered to change during the loop.
        const auto hovered = p.hovered;
        for (const Ref<GameObject>& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(), p, &IPointerExitHandler::OnPointerExit);
        p.hovered.clear();
        if (!entered) {
            p.pointerEnter = nullptr;
            return;
        }
    }
    if (previous == entered) return;
    // Moving from one button to another on the same panel exits the first and enters the second;
    // the panel is their common root and hears nothing.
    GameObject* root = CommonRoot(previous, entered);
    for (GameObject* t = previous; t && t != root; t = ParentOf(t)) {
        ExecuteEvents::Execute<IPointerExitHandler>(t, p, &IPointerExitHandler::OnPointerExit);
        // References to objects destroyed in the meantime are dropped along the way.
        std::erase_if(p.hovered, [t](const Ref<GameObject>& h) { return h.get() == t || !h; });
    }
    p.pointerEnter = entered;
    for (GameObject* t = entered; t && t != root; t = ParentOf(t)) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, p, &IPointerEnterHandler::OnPointerEnter);
        p.hovered.emplace_back(t);
    }
}

void EventSystem::FollowPages() {
    NavigationPage* top = NavigationPage::Top();
    if (top == page_.get()) return;
    // The page being left is told the selection before it changes, unless the page has been
    // destroyed.
    if (NavigationPage* left = page_.get()) left->Remember(selected_.get());
    page_ = top;
    // While the pointer is in use no selection is made. Navigate makes one when a key is first
    // pressed.
    if (!top || pointerInUse_) return;
    LayOut();
    if (Selectable* start = top->StartSelection()) SetSelectedGameObject(start->gameObject());
}

// Gives a direction in the frames where a step is due and None in between. A new direction steps
// at once, then repeats while held: with a delay of 0.5 and an interval of 0.1, steps fall at 0,
// 0.5, 0.6 and so on.
MoveDirection EventSystem::HeldMove() {
    const Vec2 push(Input::GetAxisRaw(horizontalAxis), Input::GetAxisRaw(verticalAxis));
    MoveDirection direction = MoveDirection::None;
    if (std::max(std::abs(push.x), std::abs(push.y)) >= moveDeadZone) {
        // The stronger axis wins and a tie goes to the vertical one: a push of (0.5, -0.8) means
        // Down.
        if (std::abs(push.x) > std::abs(push.y))
            direction = push.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
        else
            direction = push.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
    }
    const float now = Time::unscaledTime();
    // Letting go also passes here and stores None, so pressing the same way again steps at once.
    if (direction == MoveDirection::None || direction != heldMove_) {
        heldMove_ = direction;
        nextRepeat_ = now + repeatDelay;
        return direction;
    }
    // The small slack lets a frame that falls short of the due time by rounding still repeat.
    if (now + 1e-4f < nextRepeat_) return MoveDirection::None;
    nextRepeat_ = now + repeatInterval;
    return direction;
}

// Acts on one thing per frame: cancel comes before submit, and submit before a move.
void EventSystem::Navigate(MoveDirection move, bool submit, bool cancel) {
    if (move == MoveDirection::None && !submit && !cancel) return;
    GameObject* selected = selected_.get();
    NavigationPage* page = page_.get();
    // A selection left behind on a closed or covered page is no place to steer from.
    const bool lost = !selected || !selected->activeInHierarchy() ||
                      (page && !selected->transform()->IsChildOf(page->transform()));
    BaseEventData data;
    data.eventSystem = this;
    if (cancel) {
        // With no usable selection, cancel starts from the page itself, so it can still be handled
        // when nothing is selected.
        GameObject* from = lost ? (page ? page->gameObject() : nullptr) : selected;
        ExecuteEvents::ExecuteHierarchy<ICancelHandler>(from, data, &ICancelHandler::OnCancel);
        return;
    }
    // The key is spent on finding a selection. It does not also submit or move, which would act on
    // something the player had not yet seen selected.
    if (lost) {
        LayOut();
        Selectable* start = page ? page->StartSelection() : nullptr;
        if (start) SetSelectedGameObject(start->gameObject());
        return;
    }
    if (submit) {
        ExecuteEvents::Execute<ISubmitHandler>(selected, data, &ISubmitHandler::OnSubmit);
        return;
    }
    // Neighbours are found by where things are: lay the UI out first.
    LayOut();
    // The order must match the enum: Left, Up, Right, Down, None.
    static const Vec2 kVectors[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {0, 0}};  // by MoveDirection
    AxisEventData step;
    step.eventSystem = this;
    step.moveDir = move;
    step.moveVector = kVectors[static_cast<int>(move)];
    ExecuteEvents::Execute<IMoveHandler>(selected, step, &IMoveHandler::OnMove);
}

// Drags end, hovered objects hear the pointer leave, and the selection clears:
// nothing stays half-pressed when the system goes away.
void EventSystem::ReleaseAll() {
    // Exits go out while each record still exists, and the records are cleared before the
    // selection is, so a deselect handler finds no pointers left.
    for (auto& [id, record] : pointers_) {
        PointerEventData& p = record.data;
        if (p.pointerDrag && p.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(), p, &IEndDragHandler::OnEndDrag);
        Hover(p, nullptr);
    }
    pointers_.clear();
    if (selected_) SetSelectedGameObject(nullptr);
}

VELMOOR_COMPONENT(EventSystem, Behaviour) {
    type.Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Field("horizontalAxis", &EventSystem::horizontalAxis)
        .Field("verticalAxis", &EventSystem::verticalAxis)
        .Field("submitButton", &EventSystem::submitButton)
        .Field("cancelButton", &EventSystem::cancelButton)
        .Field("moveDeadZone", &EventSystem::moveDeadZone)
        .Field("repeatDelay", &EventSystem::repeatDelay)
        .Field("repeatInterval", &EventSystem::repeatInterval);
}

}  // namespace platform
