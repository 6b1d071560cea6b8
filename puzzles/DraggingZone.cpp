/*
 * Turns a left-button drag on the zone into camera orbit calls: start, moves and finish. The first
 * pointer to begin a drag owns the zone through pointerId_, and other pointers are ignored until
 * Finish clears it.
 */
#include "puzzles/DraggingZone.h"

#include "platform/core/Reflection.h"
#include "player/CamController.h"

using orvane::CamController;

bool DraggingZone::Drives(const platform::PointerEventData& eventData) const {
    return pointerId_ && *pointerId_ == eventData.pointerId;
}

void DraggingZone::OnBeginDrag(platform::PointerEventData& eventData) {
    if (pointerId_ || eventData.button != platform::PointerButton::Left) return;
    pointerId_ = eventData.pointerId;
    if (CamController* cam = CamController::Instance()) cam->OnStartOrbit();
}

void DraggingZone::OnDrag(platform::PointerEventData& eventData) {
    if (!Drives(eventData)) return;
    if (CamController* cam = CamController::Instance()) cam->DoOrbit(eventData.delta.x, eventData.delta.y);
}

void DraggingZone::OnEndDrag(platform::PointerEventData& eventData) {
    if (Drives(eventData)) Finish();
}

void DraggingZone::OnDisable() {
    // A zone switched off in mid-drag may get no end event; finishing here closes the orbit and
    // frees the zone for the next drag.
    if (pointerId_) Finish();
}

void DraggingZone::Finish() {
    pointerId_.reset();
    if (CamController* cam = CamController::Instance()) cam->OnFinishOrbit();
}

VELMOOR_COMPONENT(DraggingZone, platform::Behaviour) {}
