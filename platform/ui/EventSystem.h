#pragma once
// The UI event system: turns pointer events (mouse and touches) into enter, exit,
// down, up, click and drag events on the UI objects under them, keeps the current
// selection, and sends submit, cancel and move (arrow keys) to the selected object.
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
#include <vector>

namespace platform {

class EventSystem : public Behaviour {
public:
    Ref<GameObject> firstSelectedGameObject;  // selected when the system starts
    bool sendNavigationEvents = true;         // arrows, Return and Escape go to the selection
    int pixelDragThreshold = 10;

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
    void Navigate();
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
};

}  // namespace platform
