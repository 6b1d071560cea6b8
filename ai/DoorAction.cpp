#include "ai/DoorAction.h"

#include "ai/StateController.h"

void DoorAction::Act(StateController&) {}
void DoorAction::CheckPuerta(StateController&) {}

VELMOOR_ASSET(DoorAction, AiAction) {
    type.Field("myLayerMask", &DoorAction::myLayerMask);
}
