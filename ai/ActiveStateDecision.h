/*
 * Adds no fields, so entities sharing one asset cannot affect each other.
 */
#pragma once
// Always true.

#include "ai/Decision.h"

class ActiveStateDecision : public Decision {
public:
    bool Decide(StateController& controller) override;
};
