#pragma once
// Spins its object by a fixed step of degrees every frame, about its own axes or
// the world's. The step is per frame, not per second, so the spin follows the
// frame rate.

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class Rotation : public platform::Behaviour {
public:
    float xForceDirection = 0.0f, yForceDirection = 0.0f, zForceDirection = 0.0f;  // degrees per frame
    float speedMultiplier = 1.0f;
    bool worldPivote = false;  // about the world's axes rather than the object's own

    void Start() override;
    void Update() override;

private:
    platform::Space space_ = platform::Space::Self;
};
