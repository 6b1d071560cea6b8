#include "scares/CtrlJumpscare.h"

#include "ai/StateController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"

void CtrlJumpscare::Start() {
    mCtroler = GetComponent<StateController>();
    gameCamera = orvane::CamController::Instance();
    if (orvane::OrviPlayer* orvi = orvane::OrviPlayer::Instance()) {
        player = orvi->gameObject();
        mCtrl = orvi->GetComponent<orvane::ControlPlayer>();
    }
}

VELMOOR_COMPONENT(CtrlJumpscare, platform::Behaviour) {
    type.Field("mCtroler", &CtrlJumpscare::mCtroler)
        .Field("gameCamera", &CtrlJumpscare::gameCamera)
        .Field("mCtrl", &CtrlJumpscare::mCtrl)
        .Field("player", &CtrlJumpscare::player)
        .Operation("Jumpscare1", &CtrlJumpscare::Jumpscare1)
        .Operation("ResetAgent", &CtrlJumpscare::ResetAgent);
}
