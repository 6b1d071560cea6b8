/*
 * Switches two lists of renderers with one call, also registered as a named operation.
 */
#include "audio_fx/DisableBeam.h"

#include "platform/core/Reflection.h"

void DisableBeam::EstadoCosas(bool estado) {
    // Looping over pointers avoids copying the lists; unset references are skipped.
    for (const auto* list : {&luces, &polvos})
        for (const platform::Ref<platform::Renderer>& effect : *list)
            if (effect) effect->SetEnabled(estado);
}

VELMOOR_COMPONENT(DisableBeam, platform::Behaviour) {
    type.Field("luces", &DisableBeam::luces)
        .Field("polvos", &DisableBeam::polvos)
        .Operation("EstadoCosas", &DisableBeam::EstadoCosas);
}
