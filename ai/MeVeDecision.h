#pragma once
// The entity that freezes while watched: slow on screen, fast off it. It writes the
// speed into the shared stats, so every entity using them moves at it.

#include "ai/Decision.h"
#include "platform/math/Math.h"

class MeVeDecision : public Decision {
public:
    float distancia = 0.0f;  // last horizontal distance to the player

    bool Decide(StateController& controller) override;
    static float GetDistancePlayer(platform::Vec3 a, platform::Vec3 b);
};
