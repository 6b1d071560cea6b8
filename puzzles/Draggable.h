#pragma once
// A UI element that follows the pointer while it is held down on it. A drag of
// another element that comes over it is taken over: the other is told its drag
// ended and the drag goes on with this element (remembering when the drag came
// from the HUD's crouch button).

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/EventInterfaces.h"

class Draggable : public platform::Behaviour,
                  public platform::IPointerDownHandler,
                  public platform::IPointerUpHandler,
                  public platform::IPointerEnterHandler,
                  public platform::IDragHandler {
public:
    // A rectangle by its centre and size.
    struct Rect {
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    };

    bool dragging = false;
    platform::Vec2 offset{0.0f};  // pointer minus element position at the press
    bool blocked = false;         // the drag taken over came from "Crouch"

    // Whether the rectangles overlap; touching edges count.
    static bool RectOverlap(const Rect& firstRect, const Rect& secondRect);

    void Update() override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;

private:
    int pointerId_ = -1;  // the pointer holding the element
};
