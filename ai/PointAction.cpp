#include "ai/PointAction.h"

#include "ai/StateController.h"

void PointAction::Act(StateController&) {}
void PointAction::TargetPoint(StateController&) {}

VELMOOR_ASSET(PointAction, AiAction) {
    type.Field("myLayerMask", &PointAction::myLayerMask);
}
