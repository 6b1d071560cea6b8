/*
 * Steers the camera in stages from Update: it waits out the delay, eases a focus point toward this
 * object while the gaze time runs, then ends the cutscene and disables itself. forceLookAt loads
 * the counters, and a gaze time of zero or less keeps Update idle.
 */
#include "ai/ForceLookMe.h"

#include "game_flow/GameGestor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"

void ForceLookMe::forceLookAt(float gazeDurationInSeconds, float focusChangeLerpFactor,
                              float delayInSeconds) {
    gazeCounter = gazeDurationInSeconds;
    focusLerpFactor = focusChangeLerpFactor;
    delayCounter = delayInSeconds;
    // Starts from where the player is looking now, so the camera eases away from there instead of
    // jumping. Without a player the previous focus point stays.
    if (orvane::OrviPlayer* player = orvane::OrviPlayer::Instance())
        if (const auto* control = player->GetComponent<orvane::ControlPlayer>())
            currentFocusPosition = control->GetCurrentPlayerFocalPoint();
}

void ForceLookMe::Update() {
    if (gazeCounter <= 0.0f) return;
    const float dt = platform::Time::deltaTime();
    // The gaze time does not run during the delay: a delay of 1 and a gaze of 3 take about 4 s
    // together.
    if (delayCounter > 0.0f) {
        delayCounter -= dt;
        return;
    }
    // With a factor of 5, a frame of 0.02 s covers 10% of the remaining way. The clamp matters on
    // long frames: 0.3 s would give 1.5 and overshoot.
    currentFocusPosition = platform::Vec::Lerp(currentFocusPosition, transform()->position(),
                                               platform::Mathf::Clamp01(focusLerpFactor * dt));
    if (orvane::CamController* cam = orvane::CamController::Instance())
        cam->LookAtPosition(cam->transform(), currentFocusPosition);
    gazeCounter -= dt;
    if (gazeCounter > 0.0f) return;
    if (GameGestor* game = GameGestor::Instance()) game->FinCutScene();
    SetEnabled(false);
}

VELMOOR_COMPONENT(ForceLookMe, platform::Behaviour) {
    type.Field("gazeCounter", &ForceLookMe::gazeCounter)
        .Field("currentFocusPosition", &ForceLookMe::currentFocusPosition)
        .Field("focusLerpFactor", &ForceLookMe::focusLerpFactor)
        .Field("delayCounter", &ForceLookMe::delayCounter);
}
