#pragma once
// Chases the player: gives up on a failed path, and asks for the kill within attack
// range. With the player lost from sight it gives up at the end of its walk: the
// director's entity vanishes, one the level placed goes back to its round.

#include "ai/AiAction.h"

class ChaseAction : public AiAction {
public:
    void Act(StateController& controller) override;

private:
    void Chase(StateController& controller);
    void GiveUpWhereTheWalkEnds(StateController& controller);
    static float GetDistancePlayer(platform::Vec3 a, platform::Vec3 b);
};
