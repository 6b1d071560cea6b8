#pragma once
// Pulls the player's camera onto this object for a while, then hands control back
// through the game controller.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

class ForceLookMe : public platform::Behaviour {
public:
    float gazeCounter = 0.0f;
    platform::Vec3 currentFocusPosition{0.0f};
    float focusLerpFactor = 5.0f;
    float delayCounter = 0.0f;

    void forceLookAt(float gazeDurationInSeconds, float focusChangeLerpFactor, float delayInSeconds);

    void Update() override;
};
