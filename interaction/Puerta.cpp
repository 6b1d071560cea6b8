#include "interaction/Puerta.h"

#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"

void Puerta::Awake() {}

void Puerta::Start() {}

void Puerta::DoorPlayer() {}

void Puerta::DoorEnemy(platform::Transform*) {}

void Puerta::InteractCine() {}

void Puerta::ResetDoor() {}

bool Puerta::WhoIsBehindDoor(platform::Transform*) {
    return false;
}

platform::Routine Puerta::DoorRotation(bool) {
    co_return;
}

platform::Routine Puerta::DoorClose() {
    co_return;
}

platform::Routine Puerta::DoorCinematic(bool) {
    co_return;
}

VELMOOR_COMPONENT(Puerta, platform::Behaviour) {
    type.Field("closeAgain", &Puerta::closeAgain)
        .Field("isClosed", &Puerta::isClosed)
        .Field("counter", &Puerta::counter)
        .Field("defaultAngles", &Puerta::defaultAngles)
        .Field("openRotation", &Puerta::openRotation)
        .Field("targetRotation", &Puerta::targetRotation)
        .Field("initRotation", &Puerta::initRotation)
        .Field("duration", &Puerta::duration)
        .Field("waitInterval", &Puerta::waitInterval)
        .Field("isActive", &Puerta::isActive)
        .Field("MiBox", &Puerta::MiBox)
        .Field("doorPivot", &Puerta::doorPivot)
        .Field("playerTransform", &Puerta::playerTransform)
        .Field("obs", &Puerta::obs)
        .Field("msgDoor", &Puerta::msgDoor)
        .Field("abrir", &Puerta::abrir)
        .Field("closed", &Puerta::closed)
        .Field("haceRuido", &Puerta::haceRuido)
        .Operation("DoorPlayer", &Puerta::DoorPlayer)
        .Operation("DoorEnemy", &Puerta::DoorEnemy)
        .Operation("InteractCine", &Puerta::InteractCine)
        .Operation("ResetDoor", &Puerta::ResetDoor)
        .Operation("WhoIsBehindDoor", &Puerta::WhoIsBehindDoor);
}
