/*
 * Gives a state an action entry with no per-tick effect.
 */
#include "ai/PoseAction.h"

#include "ai/StateController.h"

void PoseAction::Act(StateController&) {}

VELMOOR_ASSET(PoseAction, AiAction) {}
