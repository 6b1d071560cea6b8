#pragma once
// What a state does every tick. Each concrete action is an asset type registered by
// name with its fields ("ai/actions/Chase" reads {"type": "ChaseAction"}). One asset
// drives every entity that names it, so a field an action writes on itself is shared
// by all of them.

#include "platform/core/Asset.h"

class StateController;

class AiAction : public platform::Asset {
public:
    virtual void Act(StateController& controller) = 0;
};
