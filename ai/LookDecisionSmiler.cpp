#include "ai/LookDecisionSmiler.h"

#include "ai/StateController.h"

void LookDecisionSmiler::PasaPosicion(StateController&) {}

VELMOOR_ASSET(LookDecisionSmiler, LookDecision) {
    type.Field("alerta", &LookDecisionSmiler::alerta);
}
