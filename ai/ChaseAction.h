#pragma once
// Chases the player: gives up on a failed path, and asks for the kill within attack
// range. A player lost from sight is looked for where he was last seen; found not
// there, the director's entity vanishes and one the level placed goes back to its round.

#include "ai/AiAction.h"

class ChaseAction : public AiAction {
public:
    void Act(StateController& controller) override;

private:
    void Chase(StateController& controller);
    void SearchLastSeenPoint(StateController& controller);
    static float GetDistancePlayer(platform::Vec3 a, platform::Vec3 b);
};
