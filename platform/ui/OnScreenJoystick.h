#pragma once
// The on-screen joystick: press inside it and drag; the offset of the finger from
// the centre of `background`, over its radius, is the stick's value (length at most
// 1, zero inside `deadZone`). `handle` (a child of the background, anchored at its
// centre) follows the finger, `handleRange` radii at most. With `floating`, the
// background jumps to where the finger lands and returns when it lifts.
//
// The joystick does not write platform::Input. Movement reads it through
// OnScreenJoystick::GetAxis("Horizontal") / ("Vertical"): the value of a held
// joystick with that axis name, else the named input of the same name (keyboard,
// gamepad), so one call serves touch and desktop play alike.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/ui/EventInterfaces.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class RectTransform;

class OnScreenJoystick : public Behaviour,
                         public IPointerDownHandler,
                         public IInitializePotentialDragHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
public:
    enum class AxisOptions { Both, Horizontal, Vertical };

    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    AxisOptions axisOptions = AxisOptions::Both;
    float handleRange = 1.0f;  // how far the handle goes, in background radii
    float deadZone = 0.0f;     // values shorter than this read as zero
    bool floating = false;
    Ref<RectTransform> background;  // own rectangle when not set
    Ref<RectTransform> handle;

    float Horizontal() const { return value_.x; }
    float Vertical() const { return value_.y; }
    Vec2 Direction() const { return value_; }
    bool held() const { return pointerId_.has_value(); }

    // A held joystick's axis of that name, else platform::Input::GetAxis(name).
    static float GetAxis(std::string_view axisName);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform* Background() const;
    void Follow(Vec2 screenPoint);
    void Release();
    Vec2 value_{0.0f};
    std::optional<int> pointerId_;
    Vec2 restPosition_{0.0f};
};

}  // namespace platform
