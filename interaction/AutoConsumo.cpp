/*
 * Hands a collected battery to the camera controller and a collected milk to the player's Salud
 * component; when the receiver does not exist, the call has no effect.
 */
#include "interaction/AutoConsumo.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"

void AutoConsumo::ConsumeLinterna() {
    if (orvane::CamController* cam = orvane::CamController::Instance()) cam->PickBatery();
}

void AutoConsumo::ConsumeLeche() {
    orvane::OrviPlayer* player = orvane::OrviPlayer::Instance();
    // Without a player the component lookup is skipped and the null ends the call.
    if (orvane::Salud* salud = player ? player->GetComponent<orvane::Salud>() : nullptr) salud->PickMilk();
}

VELMOOR_COMPONENT(AutoConsumo, platform::Behaviour) {
    type.Operation("ConsumeLinterna", &AutoConsumo::ConsumeLinterna)
        .Operation("ConsumeLeche", &AutoConsumo::ConsumeLeche);
}
