#pragma once
// A value between `minValue` and `maxValue` set by pressing or dragging along the
// slider (or the arrow keys while selected: a tenth of the range, or 1 with whole
// numbers). `fillRect` stretches from the start to the value and `handleRect` sits
// at the value; both should be children of an area as long as the track.

#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiValueEvent.h"

namespace platform {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Scene data sets it; code reads GetValue() and sets it with SetValue.
    float value = 0.0f;
    UiValueEvent<float> onValueChanged;

    // Clamped to the range and rounded with whole numbers.
    float GetValue() const { return Constrain(value); }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 along the range.
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void OnEnable() override;
    void LateUpdate() override;

private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void ValueFromPointer(const PointerEventData& eventData);
    int axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    float shownValue_ = -1.0f;
};

}  // namespace platform
