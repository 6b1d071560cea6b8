#include "game_flow/OrvCore.h"

#include "game_flow/GestorMapa.h"
#include "game_flow/PlayerStart.h"
#include "platform/core/Reflection.h"

namespace orvane {

OrvCore* OrvCore::instance = nullptr;

void OrvCore::Awake() {}

void OrvCore::OnDestroy() {}

void OrvCore::GameStart() {}

void OrvCore::initialize() {}

void OrvCore::ColocaPlayer() {}

void OrvCore::BackToVelmoor() {}

void OrvCore::BackToHub() {}

void OrvCore::Reload() {}

VELMOOR_COMPONENT(OrvCore, platform::Behaviour) {
    type.Field("eventSystemTemplate", &OrvCore::eventSystemTemplate)
        .Field("interactionCoreTemplate", &OrvCore::interactionCoreTemplate)
        .Field("InGameHud", &OrvCore::InGameHud)
        .Field("InGameHudPc", &OrvCore::InGameHudPc)
        .Field("MenuHud", &OrvCore::MenuHud)
        .Field("MenuPausa", &OrvCore::MenuPausa)
        .Field("ThePlayer", &OrvCore::ThePlayer)
        .Field("TheCamCtlr", &OrvCore::TheCamCtlr)
        .Field("inputManagerTemplate", &OrvCore::inputManagerTemplate)
        .Field("initialized", &OrvCore::initialized)
        .Field("puntoIni", &OrvCore::puntoIni)
        .Field("mGestorLevel", &OrvCore::mGestorLevel)
        .Operation("GameStart", &OrvCore::GameStart)
        .Operation("initialize", &OrvCore::initialize)
        .Operation("ColocaPlayer", &OrvCore::ColocaPlayer)
        .Operation("BackToVelmoor", &OrvCore::BackToVelmoor)
        .Operation("BackToHub", &OrvCore::BackToHub)
        .Operation("Reload", &OrvCore::Reload);
}

}  // namespace orvane
