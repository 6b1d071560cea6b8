#pragma once
// Walks to the current route point, drawing another one at random while the path to
// it fails. destPoint lives on the shared asset.

#include "ai/AiAction.h"

#include <cstdint>

class PatrolAction : public AiAction {
public:
    int32_t destPoint = 0;  // the randomly drawn next index

    void Act(StateController& controller) override;

private:
    void Patrol(StateController& controller);
};
