#pragma once
// A random route: consecutive points always differ. destPoint lives on the shared
// asset.

#include "ai/AiAction.h"

#include <cstdint>

class PatrolWriter : public AiAction {
public:
    int32_t destPoint = 0;

    void Act(StateController& controller) override;

private:
    void Patrol(StateController& controller);
};
