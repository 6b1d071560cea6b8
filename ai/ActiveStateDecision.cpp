/*
 * Ignores the controller, so the answer depends on no entity state.
 */
#include "ai/ActiveStateDecision.h"

#include "ai/StateController.h"

bool ActiveStateDecision::Decide(StateController&) {
    return true;
}

VELMOOR_ASSET(ActiveStateDecision, Decision) {}
