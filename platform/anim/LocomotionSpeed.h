#pragma once
// Feeds how fast its object moves over the ground (metres per second, smoothed)
// into a float parameter of the Animator on the same object, so a figure carried by
// a navigation agent or a clip blends its idle, walk and run by its real speed.
// Measured after the frame's moves (LateUpdate); the Animator sees it next frame.
//   {"type": "LocomotionSpeed", "fields": {"parameter": "Speed"}}

#include "platform/core/Component.h"
#include "platform/math/Math.h"

#include <string>

namespace platform {

class Animator;

class LocomotionSpeed : public Behaviour {
public:
    std::string parameter = "Speed";
    float smoothing = 0.15f;  // seconds to follow a change of speed; 0 follows at once

    float speed() const { return speed_; }

    void Start() override;
    void LateUpdate() override;

private:
    Ref<Animator> animator_;
    Vec3 last_{0.0f};
    float speed_ = 0.0f;
};

}  // namespace platform
