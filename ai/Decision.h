#pragma once
// A question a state's transitions ask every tick. Each concrete decision is an
// asset type registered by name with its fields ("ai/decisions/SmilerLook" reads
// {"type": "LookDecision", "fields": {...}}). One asset drives every entity that
// names it, so a field a decision writes on itself is shared by all of them.

#include "platform/core/Asset.h"

class StateController;

class Decision : public platform::Asset {
public:
    virtual bool Decide(StateController& controller) = 0;
};
