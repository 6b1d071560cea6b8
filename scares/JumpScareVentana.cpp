#include "scares/JumpScareVentana.h"

#include "platform/cinema/PlayableDirector.h"
#include "platform/core/Reflection.h"

void JumpScareVentana::JumpVentana() {}
void JumpScareVentana::FinJumpScare() {}
platform::Routine JumpScareVentana::FinSusto() {
    co_return;
}

VELMOOR_COMPONENT(JumpScareVentana, platform::Behaviour) {
    type.Field("tmlJumpScare", &JumpScareVentana::tmlJumpScare)
        .Operation("JumpVentana", &JumpScareVentana::JumpVentana)
        .Operation("FinJumpScare", &JumpScareVentana::FinJumpScare);
}
