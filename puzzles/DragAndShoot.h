#pragma once
// Aim and throw: press on the object (mouse or finger), drag, and let go. While the
// drag lasts the flight path is previewed (DrawTrajectory); on release one stone is
// thrown along it, with a force that grows with the drag: along the world's x and y
// as the pointer moved across and up, and along its z as much as up. One throw per
// life.
//
// On a UI object the same component also aims with UI drags: the arrow image turns
// toward the pointer and a unit push in that direction is previewed.

#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/SceneFile.h"
#include "platform/math/Math.h"
#include "platform/ui/EventInterfaces.h"

#include <optional>

namespace platform {
class Image;
class Rigidbody;
}  // namespace platform

class DragAndShoot : public platform::Behaviour,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler {
public:
    platform::Ref<platform::Rigidbody> rb;   // this object's body: its mass sizes the preview
    platform::TemplateRef piedras;           // the stone thrown
    float forceMultiplier = 2.0f;            // newtons per pixel of drag
    platform::Vec3 mousePressDownPos{0.0f};  // screen pixels
    platform::Vec3 mouseReleasePos{0.0f};
    platform::Ref<platform::Image> controller;  // the aiming arrow
    platform::Vec2 lastScreenPosition{0.0f};    // the pointer in the last UI drag event
    platform::Vec2 initialDirection{0.0f};      // the aim of the last UI drag event
    bool isShoot = false;                       // the stone is thrown
    bool dragging = false;                      // a UI drag is in progress

    // Throws the stone, once: pushed by forceMultiplier x Force for one physics step.
    void Shoot(const platform::Vec3& Force);

    void Start() override;
    void Update() override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

private:
    bool PressedOnMe(platform::Vec2 screenPoint) const;
    void PressDown(const platform::PointerEvent& event);
    void Release(platform::Vec2 screenPoint);
    // The drag from the press to `screenPoint`, in pixels, as the throw takes it.
    platform::Vec3 DragTo(platform::Vec2 screenPoint) const;
    void Preview(const platform::Vec3& force) const;

    std::optional<int> pointerId_;  // the mouse button or finger pressed on the object
    platform::Vec2 pointer_{0.0f};  // where it is now
};
