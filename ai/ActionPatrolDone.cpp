#include "ai/ActionPatrolDone.h"

#include "ai/StateController.h"

bool ActionPatrolDone::Decide(StateController&) {
    return false;
}

VELMOOR_ASSET(ActionPatrolDone, Decision) {
    type.Field("nextAnima", &ActionPatrolDone::nextAnima);
}
