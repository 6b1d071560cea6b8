#pragma once
// A walker that has stood still for 4 s heads for its next route point.

#include "ai/Decision.h"

class StuckDecision : public Decision {
public:
    bool Decide(StateController& controller) override;

private:
    bool Waiting(StateController& controller);
};
