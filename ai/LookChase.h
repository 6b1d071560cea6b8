#pragma once
// Keeps a scripted chaser chasing while its prey is in sight. Its flags live on the
// shared asset.

#include "ai/Decision.h"
#include "platform/math/Math.h"

#include <string>

class LookChase : public Decision {
public:
    bool isInFov = false;
    bool playerSee = false;
    bool canSee = false;
    int myLayerMask = 0;
    std::string namehit;  // the last collider hit

    bool Decide(StateController& controller) override;
    static float GetDistancePlayer(platform::Vec3 a, platform::Vec3 b);

private:
    bool IsInFOV(StateController& controller);
    bool RaycastToTarget(StateController& controller);
};
