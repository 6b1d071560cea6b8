#pragma once
// Stands still to attack.

#include "ai/AiAction.h"

class AttackAction : public AiAction {
public:
    void Act(StateController& controller) override;

private:
    void Attack(StateController& controller);
};
