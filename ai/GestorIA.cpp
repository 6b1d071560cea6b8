#include "ai/GestorIA.h"

#include "ai/StateController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

GestorIA* GestorIA::instance = nullptr;

void GestorIA::Awake() {}
void GestorIA::Start() {}
void GestorIA::OnDestroy() {}

void GestorIA::ActivaEstados() {}
void GestorIA::RemoveSmiler() {}
void GestorIA::HideMap() {}
void GestorIA::Investigando() {}

VELMOOR_COMPONENT(GestorIA, platform::Behaviour) {
    type.Field("wayPointList", &GestorIA::wayPointList)
        .Field("mePuedoEsconde", &GestorIA::mePuedoEsconde)
        .Field("escondidoVisto", &GestorIA::escondidoVisto)
        .Field("destinoHide", &GestorIA::destinoHide)
        .Field("posInvestiga", &GestorIA::posInvestiga)
        .Field("myMap", &GestorIA::myMap)
        .Field("Faceling", &GestorIA::Faceling)
        .Field("Smiler", &GestorIA::Smiler)
        .Field("PartyGoer", &GestorIA::PartyGoer)
        .Field("clone", &GestorIA::clone)
        .Field("clone2", &GestorIA::clone2)
        .Field("Controllers", &GestorIA::Controllers)
        .Field("Controllers2", &GestorIA::Controllers2)
        .Field("DropEntity", &GestorIA::DropEntity)
        .Field("dropped", &GestorIA::dropped)
        .Field("testing", &GestorIA::testing)
        .Operation("ActivaEstados", &GestorIA::ActivaEstados)
        .Operation("RemoveSmiler", &GestorIA::RemoveSmiler)
        .Operation("HideMap", &GestorIA::HideMap)
        .Operation("persiguiendo", &GestorIA::persiguiendo)
        .Operation("Investigando", &GestorIA::Investigando)
        .Operation("Pierden", &GestorIA::Pierden);
}
