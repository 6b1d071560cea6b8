#pragma once
// Faces the player while posing.

#include "ai/AiAction.h"

class PoseSmiler : public AiAction {
public:
    void Act(StateController& controller) override;
};
