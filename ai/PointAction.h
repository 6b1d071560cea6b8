#pragma once
// Sight without a cone: a ray to the player's feet that tests the tag, not the layer.

#include "ai/AiAction.h"

class PointAction : public AiAction {
public:
    int myLayerMask = 0;

    void Act(StateController& controller) override;

private:
    void TargetPoint(StateController& controller);
};
