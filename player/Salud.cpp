#include "player/Salud.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"
#include "scares/GlitchEffect.h"

namespace orvane {

void Salud::OnEnable() {}

void Salud::Start() {}

void Salud::Update() {}

void Salud::ActivaMadness() {}

void Salud::EmpiezaMadness() {}

void Salud::SacoFrase() {}

void Salud::RellenaMadness() {}

void Salud::SecureRellena() {}

void Salud::PickMilk() {}

void Salud::SoloMilk() {}

void Salud::Correr() {}

void Salud::SanityCrazy() {}

void Salud::DisableCrazy() {}

void Salud::EnableCrazy() {}

void Salud::CustomDead() {}

void Salud::FinMadness() {}

void Salud::MueroRestart() {}

void Salud::updateInfo() {}

platform::Routine Salud::Die() {
    co_return;
}

VELMOOR_COMPONENT(Salud, platform::Behaviour) {
    type.Field("imgSpeed", &Salud::imgSpeed)
        .Field("imgSanity", &Salud::imgSanity)
        .Field("btnSpeed", &Salud::btnSpeed)
        .Field("corriendo", &Salud::corriendo)
        .Field("sanitiendo", &Salud::sanitiendo)
        .Field("waitTimeSpeed", &Salud::waitTimeSpeed)
        .Field("waitMadness", &Salud::waitMadness)
        .Field("firstMilk", &Salud::firstMilk)
        .Field("muriendo", &Salud::muriendo)
        .Field("mIndPlayer", &Salud::mIndPlayer)
        .Field("mCtrlPlayer", &Salud::mCtrlPlayer)
        .Field("vidas", &Salud::vidas)
        .Field("btnMilk", &Salud::btnMilk)
        .Field("qtMilk", &Salud::qtMilk)
        .Field("milQty", &Salud::milQty)
        .Field("esperaStats", &Salud::esperaStats)
        .Field("mindGlich", &Salud::mindGlich)
        .Field("canRun", &Salud::canRun)
        .Field("canCrazy", &Salud::canCrazy)
        .Field("disableCrazy", &Salud::disableCrazy)
        .Field("calledInvoke", &Salud::calledInvoke)
        .Operation("ActivaMadness", &Salud::ActivaMadness)
        .Operation("EmpiezaMadness", &Salud::EmpiezaMadness)
        .Operation("SacoFrase", &Salud::SacoFrase)
        .Operation("RellenaMadness", &Salud::RellenaMadness)
        .Operation("SecureRellena", &Salud::SecureRellena)
        .Operation("PickMilk", &Salud::PickMilk)
        .Operation("SoloMilk", &Salud::SoloMilk)
        .Operation("Correr", &Salud::Correr)
        .Operation("SanityCrazy", &Salud::SanityCrazy)
        .Operation("DisableCrazy", &Salud::DisableCrazy)
        .Operation("EnableCrazy", &Salud::EnableCrazy)
        .Operation("CustomDead", &Salud::CustomDead)
        .Operation("FinMadness", &Salud::FinMadness)
        .Operation("MueroRestart", &Salud::MueroRestart)
        .Operation("updateInfo", &Salud::updateInfo);
}

}  // namespace orvane
