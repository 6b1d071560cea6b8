#pragma once
// Does nothing: the pose itself is the state's entry.

#include "ai/AiAction.h"

class PoseAction : public AiAction {
public:
    void Act(StateController& controller) override;
};
