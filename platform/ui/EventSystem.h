#pragma once
// The UI event system: turns pointer events (mouse and touches) into enter, exit,
// down, up, click and drag events on the UI objects under them, keeps the current
// selection, and sends submit, cancel and move to the selected object.
//
// Submit, cancel and move come from named inputs, so the bindings give them keys
// and gamepad buttons and sticks (Return, A; Backspace, B; the arrows, the d-pad,
// the left stick). A push past `moveDeadZone` moves the selection one step; held, it
// moves again after `repeatDelay` and then every `repeatInterval` (real seconds,
// so a paused game's menu still steps). The UI is laid out before a move looks for
// the neighbour, and only what the pointer could press there counts as one. Cancel
// goes to the first handler from the selection up (a NavigationPage, say).
//
// While the player steers with keys or a gamepad rather than a pointer, the menu
// page that opens takes the selection (NavigationPage.h); a press with nothing
// usable selected first selects the open page's start.
//
// Each frame its Update consumes Input::pointerEvents() in order; tests may also
// hand it events directly with ProcessPointerEvent. Hit-testing goes through every
// enabled canvas from the top of the drawing order down; the first graphic hit
// (raycastTarget on, not under a canvas group that stops raycasts) wins, and the
// event goes to the first object from there up the hierarchy that handles it.
//
// A click is a down and an up on the same handler with no drag taking the pointer
// in between. A drag begins once the pointer has moved `pixelDragThreshold` pixels
// from the press (at once when a handler clears useDragThreshold), goes to the first
// IDragHandler above the pressed object, and reports the movement since the
// previous event in `delta`.
//
// Only the current event system (the last one enabled) reacts to input.

#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UiTraversal.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

class NavigationPage;

class EventSystem : public Behaviour {
public:
    Ref<GameObject> firstSelectedGameObject;  // selected when the system starts
    bool sendNavigationEvents = true;         // submit, cancel and move go to the selection
    int pixelDragThreshold = 10;
    std::string horizontalAxis = "UI Horizontal";
    std::string verticalAxis = "UI Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float moveDeadZone = 0.5f;
    float repeatDelay = 0.5f;
    float repeatInterval = 0.1f;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    bool alreadySelecting() const { return selecting_; }
    // Deselects the old object (IDeselectHandler) and selects the new (ISelectHandler).
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);

    // Handles one pointer event now.
    void ProcessPointerEvent(const PointerEvent& event);
    // UI objects under a screen point, topmost first.
    std::vector<GameObject*> RaycastAll(Vec2 screenPoint) const;
    GameObject* Raycast(Vec2 screenPoint) const;
    // The pointer (-1: the mouse) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // What the system knows of a pointer; nullptr for one it has not seen.
    const PointerEventData* pointer(int pointerId) const;
    // Whether a press at the middle of the object would reach it (nothing covers it,
    // its canvas is shown); objects without a rectangle always count.
    bool PointerCanReach(GameObject* target) const;
    // The player last steered with a pointer (mouse, touch), not keys or a gamepad.
    bool pointerInUse() const { return pointerInUse_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    struct PointerRecord {
        PointerEventData data;
        bool down = false;
    };
    PointerRecord& Record(int pointerId);
    void Press(PointerRecord& p, Vec2 position);
    void Release(PointerRecord& p, Vec2 position);
    void MoveTo(PointerRecord& p, Vec2 position, bool hover);
    void Drag(PointerEventData& p);
    void Hover(PointerEventData& p, GameObject* entered);
    // The selection onto the page opened last, when the player steers by keys.
    void FollowPages();
    void Navigate(MoveDirection move, bool submit, bool cancel);
    // This frame's step from the move axes, repeating while held.
    MoveDirection HeldMove();
    void LayOut() const;
    void ReleaseAll();
    // Calls `hit(GameObject*)` for the graphics under a point, topmost first, until it
    // returns false.
    template <class F>
    void ForEachHit(Vec2 screenPoint, F&& hit) const;

    std::map<int, PointerRecord> pointers_;
    // The UI as last walked for a ray; kept, as the mouse's ray is cast every frame.
    mutable std::vector<UiDrawItem> items_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    bool pointerInUse_ = false;
    Ref<NavigationPage> page_;  // the page the selection was last put on
    MoveDirection heldMove_ = MoveDirection::None;
    float nextRepeat_ = 0.0f;  // unscaled time of the held move's next step
};

}  // namespace platform
