/*
 * Passes a ladder's two points and clip number on to the AnimaSalto it refers to; SubeEscala is
 * registered as an operation and does nothing while animSalto is unset.
 */
#include "player/ActivaEscalera.h"

#include "platform/core/Reflection.h"
#include "player/AnimaSalto.h"

namespace orvane {

void ActivaEscalera::SubeEscala() {
    if (animSalto) animSalto->SubeEscalera(posIni.get(), posEnd.get(), escala);
}

VELMOOR_COMPONENT(ActivaEscalera, platform::Behaviour) {
    type.Field("posIni", &ActivaEscalera::posIni)
        .Field("posEnd", &ActivaEscalera::posEnd)
        .Field("escala", &ActivaEscalera::escala)
        .Field("animSalto", &ActivaEscalera::animSalto)
        .Operation("SubeEscala", &ActivaEscalera::SubeEscala);
}

}  // namespace orvane
