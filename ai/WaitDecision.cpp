#include "ai/WaitDecision.h"

#include "ai/StateController.h"

bool WaitDecision::Decide(StateController&) {
    return false;
}
bool WaitDecision::Waiting(StateController&) {
    return false;
}

VELMOOR_ASSET(WaitDecision, Decision) {}
