#pragma once
// The pose timer: true once the controller's waitInPose has run out in this state.

#include "ai/Decision.h"

class WaitDecision : public Decision {
public:
    bool Decide(StateController& controller) override;

private:
    bool Waiting(StateController& controller);
};
