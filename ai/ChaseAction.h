#pragma once
// Chases the player: gives up on a failed path, vanishes at the last seen point when
// the player is lost, and asks for the kill within attack range.

#include "ai/AiAction.h"

class ChaseAction : public AiAction {
public:
    void Act(StateController& controller) override;

private:
    void Chase(StateController& controller);
    static float GetDistancePlayer(platform::Vec3 a, platform::Vec3 b);
};
