#include "interaction/PuertaArmario.h"

#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"

void PuertaArmario::Awake() {}

void PuertaArmario::Start() {}

void PuertaArmario::Interact() {}

platform::Routine PuertaArmario::DoorRotation() {
    co_return;
}

platform::Routine PuertaArmario::DoorClose() {
    co_return;
}

VELMOOR_COMPONENT(PuertaArmario, platform::Behaviour) {
    type.Field("closeAgain", &PuertaArmario::closeAgain)
        .Field("isClosed", &PuertaArmario::isClosed)
        .Field("counter", &PuertaArmario::counter)
        .Field("defaultAngles", &PuertaArmario::defaultAngles)
        .Field("openRotation", &PuertaArmario::openRotation)
        .Field("targetRotation", &PuertaArmario::targetRotation)
        .Field("duration", &PuertaArmario::duration)
        .Field("waitInterval", &PuertaArmario::waitInterval)
        .Field("isActive", &PuertaArmario::isActive)
        .Field("MiBox", &PuertaArmario::MiBox)
        .Field("doorPivot", &PuertaArmario::doorPivot)
        .Field("playerTransform", &PuertaArmario::playerTransform)
        .Field("obs", &PuertaArmario::obs)
        .Field("msgDoor", &PuertaArmario::msgDoor)
        .Field("SumaAngulo", &PuertaArmario::SumaAngulo)
        .Operation("Interact", &PuertaArmario::Interact);
}
