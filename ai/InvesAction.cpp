#include "ai/InvesAction.h"

#include "ai/StateController.h"

void InvesAction::Act(StateController&) {}
void InvesAction::Investiga(StateController&) {}

VELMOOR_ASSET(InvesAction, AiAction) {}
