#include "ai/PatrolAction.h"

#include "ai/StateController.h"

void PatrolAction::Act(StateController&) {}
void PatrolAction::Patrol(StateController&) {}
int32_t PatrolAction::GetRandomPos(const StateController&) const {
    return 0;
}

VELMOOR_ASSET(PatrolAction, AiAction) {
    type.Field("destPoint", &PatrolAction::destPoint);
}
