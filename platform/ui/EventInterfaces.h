#pragma once
// What the UI event system tells components, and how. A Behaviour takes part by
// implementing the handler interfaces it cares about:
//
//   class DragZone : public platform::Behaviour, public platform::IDragHandler {
//       void OnDrag(platform::PointerEventData& e) override { Turn(e.delta); }
//   };
//
// Pointer positions are screen pixels, origin bottom-left. Pointer ids: -1, -2, -3
// are the mouse's left, right and middle buttons; 0 and up are touches.

#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <vector>

namespace platform {

class EventSystem;
class GameObject;

struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    bool used = false;
    void Use() { used = true; }
};

enum class PointerButton { Left, Right, Middle };
enum class MoveDirection { Left, Up, Right, Down, None };

struct PointerEventData : BaseEventData {
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};  // since the previous event of this pointer
    Vec2 pressPosition{0.0f};
    Vec2 scrollDelta{0.0f};
    Ref<GameObject> pointerCurrentRaycast;  // topmost UI object under the pointer now
    Ref<GameObject> pointerPressRaycast;    // ... when it went down
    Ref<GameObject> pointerEnter;           // object the pointer entered last
    Ref<GameObject> pointerPress;           // receives up and click
    Ref<GameObject> rawPointerPress;        // what was hit at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;           // receives the drag events
    std::vector<Ref<GameObject>> hovered;  // every object the pointer is inside
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a handler may clear it in OnInitializePotentialDrag
    int clickCount = 0;
    double clickTime = 0.0;  // real time of the last click

    bool IsPointerMoving() const { return delta != Vec2(0.0f); }
    bool IsScrolling() const { return scrollDelta != Vec2(0.0f); }
};

struct AxisEventData : BaseEventData {
    Vec2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// Down and up on the same object, with no drag taking the pointer away between.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// At the press, on the object that would be dragged (clear useDragThreshold to
// start dragging at the first movement).
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// On the object under the pointer when a drag ends.
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
// The keyboard's or pad's submit (Return) on the selected object.
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};
// Arrow keys on the selected object.
class IMoveHandler : public virtual IEventSystemHandler {
public:
    virtual void OnMove(AxisEventData& eventData) = 0;
};

}  // namespace platform
