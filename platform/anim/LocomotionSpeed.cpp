/*
 * Measures how far its object moves over the ground between LateUpdate calls, smooths that speed
 * and writes it to the Animator's parameter.
 */
#include "platform/anim/LocomotionSpeed.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace platform {

void LocomotionSpeed::Start() {
    animator_ = GetComponent<Animator>();
    if (!animator_) Debug::LogWarning("LocomotionSpeed:: '" + objectName() + "' has no Animator to feed.");
    last_ = transform()->position();
}

void LocomotionSpeed::LateUpdate() {
    const float dt = Time::deltaTime();
    const Vec3 now = transform()->position();
    // With no time passed there is nothing to divide by, so the last speed stands.
    if (dt > 0.0f) {
        const Vec3 moved = now - last_;
        const float measured = std::sqrt(moved.x * moved.x + moved.z * moved.z) / dt;
        // The share of the gap closed this frame, whatever the frame rate: with smoothing 0.15 and
        // dt 0.15 it is 1 - 1/e, about 0.63.
        const float follow = smoothing > 0.0f ? 1.0f - std::exp(-dt / smoothing) : 1.0f;
        speed_ += (measured - speed_) * follow;
    }
    last_ = now;
    if (Animator* a = animator_.get()) a->SetFloat(parameter, speed_);
}

VELMOOR_COMPONENT(LocomotionSpeed, Behaviour) {
    type.Field("parameter", &LocomotionSpeed::parameter).Field("smoothing", &LocomotionSpeed::smoothing);
}

}  // namespace platform
