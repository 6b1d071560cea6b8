#pragma once
// Turns an entity's head and upper body toward a point after animation, easing the
// look in and out.

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace platform {
class Transform;
}

class LookAt : public platform::Behaviour, public platform::IAnimatorIKHandler {
public:
    platform::Ref<platform::Transform> head;
    platform::Vec3 lookAtTargetPosition{0.0f};
    float lookAtCoolTime = 0.2f;
    float lookAtHeatTime = 0.2f;
    bool looking = true;
    platform::Vec3 lookAtPosition{0.0f};
    float lookAtWeight = 0.0f;

    void Start() override;
    void OnAnimatorIK(platform::Animator& animator) override;
};
