#pragma once
// Arrived at a route point: pose there and advance to the next one. nextAnima lives
// on the shared asset, so a custom point without a pose of its own plays the last one.

#include "ai/Decision.h"

#include <string>

class ActionPatrolDone : public Decision {
public:
    std::string nextAnima;  // pose animation remembered from the last custom point

    bool Decide(StateController& controller) override;
};
