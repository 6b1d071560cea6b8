#include "scares/CtrlJumpscare.h"

#include "ai/StateController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"

void CtrlJumpscare::Start() {}

VELMOOR_COMPONENT(CtrlJumpscare, platform::Behaviour) {
    type.Field("mCtroler", &CtrlJumpscare::mCtroler)
        .Field("gameCamera", &CtrlJumpscare::gameCamera)
        .Field("mCtrl", &CtrlJumpscare::mCtrl)
        .Field("player", &CtrlJumpscare::player)
        .Operation("Jumpscare1", &CtrlJumpscare::Jumpscare1)
        .Operation("ResetAgent", &CtrlJumpscare::ResetAgent);
}
