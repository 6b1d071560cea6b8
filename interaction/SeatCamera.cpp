/*
 * Passes the call on to the current CamController, looked up each time, and does nothing while
 * there is none.
 */
#include "interaction/SeatCamera.h"

#include "platform/core/Reflection.h"
#include "player/CamController.h"

namespace orvane {

void SeatCamera::CamDockFinish() {
    if (CamController* cam = CamController::Instance()) cam->CamDockFinish();
}

VELMOOR_COMPONENT(SeatCamera, platform::Behaviour) {
    type.Operation("CamDockFinish", &SeatCamera::CamDockFinish);
}

}  // namespace orvane
