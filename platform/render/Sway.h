#pragma once
// Swings its object's local rotation back and forth around where it started, like
// a hand-held flashlight: yaw and pitch follow two slow sine waves of different
// periods, so the motion never quite repeats. Scaled time: it stops on pause.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class Sway : public Behaviour {
public:
    Vec2 amplitude{20.0f, 8.0f};  // degrees of yaw and pitch either side of the rest pose
    Vec2 period{6.0f, 4.3f};      // seconds per full swing of each

    void Start() override;
    void Update() override;

private:
    Quat rest_{1, 0, 0, 0};
    float elapsed_ = 0.0f;
};

}  // namespace platform
