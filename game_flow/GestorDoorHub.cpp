#include "game_flow/GestorDoorHub.h"

#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/render/Mesh.h"

void GestorDoorHub::Start() {}

void GestorDoorHub::DoorHub() {}

void GestorDoorHub::OnEnableLate() {}

VELMOOR_COMPONENT(GestorDoorHub, platform::Behaviour) {
    type.Field("msgDoor", &GestorDoorHub::msgDoor)
        .Field("msgDoorUnlock", &GestorDoorHub::msgDoorUnlock)
        .Field("doorLevel", &GestorDoorHub::doorLevel)
        .Field("myDoor", &GestorDoorHub::myDoor)
        .Field("meshExit", &GestorDoorHub::meshExit)
        .Field("Open", &GestorDoorHub::Open)
        .Field("numDoor", &GestorDoorHub::numDoor)
        .Field("manualopen", &GestorDoorHub::manualopen)
        .Operation("DoorHub", &GestorDoorHub::DoorHub)
        .Operation("OnEnableLate", &GestorDoorHub::OnEnableLate);
}
