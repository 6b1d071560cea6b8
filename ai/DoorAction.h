#pragma once
// Probes for a door in the entity's way; what a door causes is the door pause that
// level content triggers.

#include "ai/AiAction.h"

class DoorAction : public AiAction {
public:
    int myLayerMask = 0;

    void Act(StateController& controller) override;

private:
    void CheckPuerta(StateController& controller);
};
