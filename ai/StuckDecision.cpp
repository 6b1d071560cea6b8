#include "ai/StuckDecision.h"

#include "ai/StateController.h"

bool StuckDecision::Decide(StateController&) {
    return false;
}
bool StuckDecision::Waiting(StateController&) {
    return false;
}

VELMOOR_ASSET(StuckDecision, Decision) {}
