/*
 * Locks and hides the pointer while the player steers the view, and releases it otherwise. Each
 * LateUpdate joins the option with the free-play test and passes the result to Capture, which
 * remembers the last state.
 */
#include "services/CursorCapture.h"

#include "interaction/InteractionManagerScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/input/Cursor.h"
#include "player/CamController.h"
#include "services/PlayerOptions.h"

void CursorCapture::Awake() {
    mouseLook = PlayerOptions::MouseLookOn();
}

bool CursorCapture::PlayerLooks() {
    const orvane::InteractionManagerScript* manager = orvane::InteractionManagerScript::Instance();
    const orvane::CamController* cam = orvane::CamController::Instance();
    // A paused game is showing something the pointer is for, whatever the state says.
    return manager && manager->currentInteractionState == orvane::eInteractionState::FREE &&
           platform::Time::timeScale() > 0.0f && cam && cam->canLook && !cam->docking && !cam->jumpscare;
}

void CursorCapture::LateUpdate() {
    Capture(mouseLook && PlayerLooks());
}

// A disabled component gets no further LateUpdate, so a held pointer must be released here.
void CursorCapture::OnDisable() {
    Capture(false);
}

void CursorCapture::Capture(bool on) {
    // With the option off both values stay false, so cursor settings made elsewhere are not
    // overwritten each frame.
    if (on == captured_) return;
    captured_ = on;
    platform::Cursor::SetLockState(on ? platform::CursorLockMode::Locked : platform::CursorLockMode::None);
    platform::Cursor::SetVisible(!on);
}

VELMOOR_COMPONENT(CursorCapture, platform::Behaviour) {
    type.Operation("SetMouseLook", &CursorCapture::SetMouseLook);
}
