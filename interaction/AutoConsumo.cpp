#include "interaction/AutoConsumo.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "player/RegisteredCalls.h"

void AutoConsumo::ConsumeLinterna() {
    if (orvane::CamController* cam = orvane::CamController::Instance()) cam->PickBatery();
}

void AutoConsumo::ConsumeLeche() {
    orvane::OrviPlayer* player = orvane::OrviPlayer::Instance();
    orvane::registered::Call(
        player ? orvane::registered::On(player->gameObject(), orvane::seams::Salud) : nullptr,
        orvane::seams::Salud_PickMilk);
}

VELMOOR_COMPONENT(AutoConsumo, platform::Behaviour) {
    type.Operation("ConsumeLinterna", &AutoConsumo::ConsumeLinterna)
        .Operation("ConsumeLeche", &AutoConsumo::ConsumeLeche);
}
