#include "ai/ActiveStateDecision.h"

#include "ai/StateController.h"

bool ActiveStateDecision::Decide(StateController&) {
    return false;
}

VELMOOR_ASSET(ActiveStateDecision, Decision) {}
