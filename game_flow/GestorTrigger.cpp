/*
 * Arms a cutscene trigger while something is inside a zone and disarms it on leaving, remembering
 * the last report.
 */
#include "game_flow/GestorTrigger.h"

#include "interaction/OrvEventTrigger.h"
#include "platform/core/Reflection.h"

// The report is stored even when no trigger is set.
void GestorTrigger::estaDentro(bool inside) {
    estuvoDentro = inside;
    if (!activaCine) return;
    if (inside)
        activaCine->armTheTrigger();
    else
        activaCine->disarmTheTrigger();
}

void GestorTrigger::CheckSiEntro() {
    // Disarms only if the last report was "inside"; the flag itself stays as it was.
    if (estuvoDentro && activaCine) activaCine->disarmTheTrigger();
}

VELMOOR_COMPONENT(GestorTrigger, platform::Behaviour) {
    type.Field("activaCine", &GestorTrigger::activaCine)
        .Field("estuvoDentro", &GestorTrigger::estuvoDentro)
        .Operation("estaDentro", &GestorTrigger::estaDentro)
        .Operation("CheckSiEntro", &GestorTrigger::CheckSiEntro);
}
