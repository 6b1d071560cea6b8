/*
 * Runs two separate ways of aiming that meet in Preview and isShoot. In Update, raw pointer events
 * lead from a press on the object to PressDown, and from the matching release to Release and
 * Shoot, with the preview redrawn each frame in between. The UI drag handlers turn the arrow and
 * preview a direction, but throw nothing. pointerId_ marks a press in progress, and once isShoot
 * is set both previews stop.
 */
#include "puzzles/DragAndShoot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "puzzles/DrawTrajectory.h"

using platform::PointerEvent;
using platform::Vec2;
using platform::Vec3;

namespace {
// The right and middle mouse buttons look and do nothing here.
bool Aims(int pointerId) {
    return pointerId >= -1;
}
}  // namespace

void DragAndShoot::Start() {
    rb = GetComponent<platform::Rigidbody>();
}

void DragAndShoot::Update() {
    // Events are taken in order, so a press and its release within one frame still throw; no
    // preview is drawn then, as pointerId_ is empty again after the loop.
    for (const PointerEvent& event : platform::Input::pointerEvents()) {
        if (!pointerId_) {
            if (event.kind == PointerEvent::Kind::Down && Aims(event.pointerId) &&
                PressedOnMe(event.position))
                PressDown(event);
            continue;
        }
        // Other fingers are ignored until the tracked one lifts.
        if (event.pointerId != *pointerId_) continue;
        pointer_ = event.position;
        if (event.kind == PointerEvent::Kind::Up) Release(event.position);
    }
    if (pointerId_ && !isShoot) Preview(DragTo(pointer_) * forceMultiplier);
}

bool DragAndShoot::PressedOnMe(Vec2 screenPoint) const {
    const platform::Camera* view = platform::Camera::main();
    if (!view) return false;
    const Vec3 eye = view->transform()->position();
    // A point one unit in front of the camera, under the pointer, gives the direction of the ray
    // from the eye.
    const Vec3 through = view->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1.0f});
    platform::RaycastHit hit;
    // A hit on a child's collider counts as a press on this object, unless the child has a nearer
    // DragAndShoot of its own.
    return platform::Physics::Raycast(eye, through - eye, hit) &&
           hit.collider->gameObject()->GetComponentInParent<DragAndShoot>() == this;
}

void DragAndShoot::PressDown(const PointerEvent& event) {
    pointerId_ = event.pointerId;
    // Starts at the press point, so this frame's preview does not use the position left by the
    // last drag.
    pointer_ = event.position;
    mousePressDownPos = Vec3(event.position, 0.0f);
}

void DragAndShoot::Release(Vec2 screenPoint) {
    pointerId_.reset();
    // Hidden even when the stone has already been thrown; the once-only check comes later, in
    // Shoot.
    if (DrawTrajectory* line = DrawTrajectory::Instance()) line->HideLine();
    mouseReleasePos = Vec3(screenPoint, 0.0f);
    Shoot(DragTo(screenPoint));
}

Vec3 DragAndShoot::DragTo(Vec2 screenPoint) const {
    // The upward movement is used twice, for height and for depth. A press at (100, 100) released
    // at (130, 180) gives (30, 80, 80), which Shoot doubles to (60, 160, 160) at the default
    // multiplier.
    const Vec2 moved = screenPoint - Vec2(mousePressDownPos);
    return {moved.x, moved.y, moved.y};
}

// Takes the force as it is to be drawn: Update multiplies the drag by forceMultiplier first, while
// Shoot is handed the raw drag and multiplies it itself.
void DragAndShoot::Preview(const Vec3& force) const {
    DrawTrajectory* line = DrawTrajectory::Instance();
    if (line && rb) line->UpdateTrajectory(force, *rb, transform()->position());
}

void DragAndShoot::Shoot(const Vec3& Force) {
    if (isShoot) return;
    // Set before the stone is made, so the one throw is spent even if Instantiate returns nothing.
    isShoot = true;
    platform::GameObject* stone =
        piedras.Instantiate(transform()->position(), platform::Rotation::identity());
    if (platform::Rigidbody* body = stone ? stone->GetComponent<platform::Rigidbody>() : nullptr)
        body->AddForce(forceMultiplier * Force, platform::ForceMode::Force);
}

void DragAndShoot::OnBeginDrag(platform::PointerEventData& eventData) {
    lastScreenPosition = eventData.position;
    dragging = true;
}

void DragAndShoot::OnDrag(platform::PointerEventData& eventData) {
    lastScreenPosition = eventData.position;
    if (!controller) return;
    platform::Transform* arrow = controller->transform();
    // The arrow's position is subtracted directly from the pointer's, so the arrow has to sit in
    // screen pixels.
    const Vec2 aim = platform::Vec::Normalized(eventData.position - Vec2(arrow->position()));
    arrow->SetRotation(platform::Rotation::Euler(0.0f, 0.0f, platform::Vec::Angle(aim, Vec2(1.0f, 0.0f))));
    initialDirection = aim;
    if (!isShoot) Preview(Vec3(aim, 0.0f));
}

void DragAndShoot::OnEndDrag(platform::PointerEventData&) {
    dragging = false;
}

VELMOOR_COMPONENT(DragAndShoot, platform::Behaviour) {
    type.Field("rb", &DragAndShoot::rb)
        .Field("piedras", &DragAndShoot::piedras)
        .Field("forceMultiplier", &DragAndShoot::forceMultiplier)
        .Field("mousePressDownPos", &DragAndShoot::mousePressDownPos)
        .Field("mouseReleasePos", &DragAndShoot::mouseReleasePos)
        .Field("controller", &DragAndShoot::controller)
        .Field("lastScreenPosition", &DragAndShoot::lastScreenPosition)
        .Field("initialDirection", &DragAndShoot::initialDirection)
        .Field("isShoot", &DragAndShoot::isShoot)
        .Field("dragging", &DragAndShoot::dragging);
}
