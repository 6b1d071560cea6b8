#include "support/StandIns.h"

#include "platform/core/Reflection.h"

namespace standin {

VELMOOR_COMPONENT(LoadLevelScript, platform::Behaviour) {
    type.Field("haveFlashLight", &LoadLevelScript::haveFlashLight)
        .Field("haveFlashempty", &LoadLevelScript::haveFlashempty);
}

VELMOOR_COMPONENT(InstanceADS, platform::Behaviour) {
    type.Operation("PideVideoRew", &InstanceADS::PideVideoRew);
}

VELMOOR_COMPONENT(GestorIA, platform::Behaviour) {
    type.Field("mePuedoEsconde", &GestorIA::mePuedoEsconde)
        .Field("escondidoVisto", &GestorIA::escondidoVisto);
}

VELMOOR_COMPONENT(TouchActions, platform::Behaviour) {
    type.Field("flashBtn", &TouchActions::flashBtn)
        .Field("flashBack", &TouchActions::flashBack)
        .Field("btnBatery", &TouchActions::btnBatery)
        .Field("baterQt", &TouchActions::baterQt)
        .Operation("Sentados", &TouchActions::Sentados);
}

VELMOOR_COMPONENT(GameGestor, platform::Behaviour) {
    type.Operation("SacaTexto", &GameGestor::SacaTexto);
}

VELMOOR_COMPONENT(OrvMenu, platform::Behaviour) {
    type.Operation("activateMenu", &OrvMenu::activateMenu)
        .Operation("deactivateMenu", &OrvMenu::deactivateMenu);
}

}  // namespace standin
