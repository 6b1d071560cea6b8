#include "ai/ChaseAction.h"

#include "ai/StateController.h"

void ChaseAction::Act(StateController&) {}
void ChaseAction::Chase(StateController&) {}
float ChaseAction::GetDistancePlayer(platform::Vec3, platform::Vec3) {
    return 0.0f;
}

VELMOOR_ASSET(ChaseAction, AiAction) {}
