/*
 * Passes a pick-up on to the camera singleton as two calls, and does nothing while no camera
 * exists.
 */
#include "audio_fx/FlashControl.h"

#include "platform/core/Reflection.h"
#include "player/CamController.h"

void FlashControl::UsaLinterna() {
    orvane::CamController* cam = orvane::CamController::Instance();
    if (!cam) return;
    cam->CogeFlashLight();
    cam->OnlyIncreaseBatery();
}

VELMOOR_COMPONENT(FlashControl, platform::Behaviour) {
    type.Operation("UsaLinterna", &FlashControl::UsaLinterna);
}
