#include "support/StandIns.h"

#include "platform/core/Reflection.h"

namespace standin {

VELMOOR_COMPONENT(GrantingInstanceADS, InstanceADS) {
    type.Operation("PideVideoRew", &GrantingInstanceADS::PideVideoRew);
}

VELMOOR_COMPONENT(GestorIA, platform::Behaviour) {
    type.Field("mePuedoEsconde", &GestorIA::mePuedoEsconde)
        .Field("escondidoVisto", &GestorIA::escondidoVisto)
        .Operation("ActivaEstados", &GestorIA::ActivaEstados)
        .Operation("RemoveSmiler", &GestorIA::RemoveSmiler);
}

VELMOOR_COMPONENT(RecordingTouchActions, TouchActions) {
    type.Operation("Sentados", &RecordingTouchActions::Sentados);
}

VELMOOR_COMPONENT(RecordingGameGestor, GameGestor) {
    type.Operation("SacaTexto", &RecordingGameGestor::SacaTexto);
}

VELMOOR_COMPONENT(CollectableSpawner, platform::Behaviour) {
    type.Operation("SpawnNewObject", &CollectableSpawner::SpawnNewObject);
}

VELMOOR_COMPONENT(OrvMenu, platform::Behaviour) {
    type.Operation("activateMenu", &OrvMenu::activateMenu)
        .Operation("deactivateMenu", &OrvMenu::deactivateMenu);
}

}  // namespace standin
