#include "ai/AttackAction.h"

#include "ai/StateController.h"

void AttackAction::Act(StateController&) {}
void AttackAction::Attack(StateController&) {}

VELMOOR_ASSET(AttackAction, AiAction) {}
