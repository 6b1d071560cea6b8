/*
 * Replaces the inherited response to a detection with one configurable sound, while MarkDetected
 * still updates the shared flags.
 */
#include "ai/LookDecisionSmiler.h"

#include "ai/StateController.h"
#include "audio_fx/SoundManager.h"

void LookDecisionSmiler::PasaPosicion(StateController& controller) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundTaunt(alerta, controller.gameObject());
    MarkDetected(controller);
}

VELMOOR_ASSET(LookDecisionSmiler, LookDecision) {
    type.Field("alerta", &LookDecisionSmiler::alerta);
}
