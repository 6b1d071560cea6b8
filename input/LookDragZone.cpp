/*
 * Turns one left-button drag into camera orbit calls: the pointer that begins it is remembered,
 * its deltas go to CamController, and other pointers are ignored until it ends or the zone is
 * disabled.
 */
#include "input/LookDragZone.h"

#include "platform/core/Reflection.h"
#include "player/CamController.h"

using orvane::CamController;

bool LookDragZone::Drives(const platform::PointerEventData& eventData) const {
    return pointerId_ && *pointerId_ == eventData.pointerId;
}

void LookDragZone::OnBeginDrag(platform::PointerEventData& eventData) {
    if (pointerId_ || eventData.button != platform::PointerButton::Left) return;
    pointerId_ = eventData.pointerId;
    if (CamController* cam = CamController::Instance()) cam->OnStartOrbit();
}

void LookDragZone::OnDrag(platform::PointerEventData& eventData) {
    if (!Drives(eventData)) return;
    if (CamController* cam = CamController::Instance()) cam->DoOrbit(eventData.delta.x, eventData.delta.y);
}

void LookDragZone::OnEndDrag(platform::PointerEventData& eventData) {
    if (Drives(eventData)) Finish();
}

void LookDragZone::OnDisable() {
    if (pointerId_) Finish();
}

// The id is cleared before the camera is told, so an OnDisable arriving during that call does not
// finish the orbit twice.
void LookDragZone::Finish() {
    pointerId_.reset();
    if (CamController* cam = CamController::Instance()) cam->OnFinishOrbit();
}

VELMOOR_COMPONENT(LookDragZone, platform::Behaviour) {}
