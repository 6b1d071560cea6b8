/*
 * Fades a head look in and out while limiting how fast its aim may swing. Start seeds both the
 * target and the smoothed point in front of the head. OnAnimatorIK then moves the smoothed point
 * and the weight toward lookAtTargetPosition and looking, and hands both to the animator.
 */
#include "ai/LookAt.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

using platform::Vec3;

namespace {

constexpr float kTurnRadiansPerSecond = 6.28f;

// `current` turned toward `target` by at most `maxRadians`, keeping its length.
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians) {
    const float length = platform::Vec::Magnitude(current);
    const Vec3 from = platform::Vec::Normalized(current);
    const Vec3 to = platform::Vec::Normalized(target);
    // Rounding can push the dot product of two unit vectors just past 1, where acos would give
    // NaN.
    const float angle = std::acos(std::clamp(platform::Vec::Dot(from, to), -1.0f, 1.0f));
    // Handles the last step and a zero-length start. At 0.02 s a frame the limit is about 0.126
    // rad, so a remaining 0.1 rad is closed at once. A zero angle also returns here, before the
    // division below.
    if (length == 0.0f || angle <= maxRadians) return to * (length == 0.0f ? 1.0f : length);
    return platform::Vec::Normalized(platform::Vec::Slerp(from, to, maxRadians / angle)) * length;
}

}  // namespace

void LookAt::Start() {
    if (!head) {
        platform::Debug::LogError("No head transform - LookAt disabled");
        SetEnabled(false);
        return;
    }
    // Without this the look would begin by swinging in from the world origin, the default of both
    // points.
    lookAtTargetPosition = lookAtPosition = head->position() + transform()->forward();
}

void LookAt::OnAnimatorIK(platform::Animator& animator) {
    if (!head || !enabled()) return;
    const float dt = platform::Time::deltaTime();
    const Vec3 headAt = head->position();
    // Levelling the target with the head leaves a sideways turn and no tilt toward the target's
    // height.
    lookAtTargetPosition.y = headAt.y;
    lookAtPosition = headAt + RotateTowards(lookAtPosition - headAt, lookAtTargetPosition - headAt,
                                            kTurnRadiansPerSecond * dt);
    const float goal = looking ? 1.0f : 0.0f;
    const float blendTime = goal > lookAtWeight ? lookAtHeatTime : lookAtCoolTime;
    // The fade is linear: with a blend time of 0.2 s and frames of 0.02 s the weight changes by
    // 0.1 a frame.
    lookAtWeight = platform::Mathf::MoveTowards(lookAtWeight, goal, dt / blendTime);
    animator.SetLookAtWeight(lookAtWeight, 0.2f, 0.5f, 0.7f, 0.5f);
    animator.SetLookAtPosition(lookAtPosition);
}

VELMOOR_COMPONENT(LookAt, platform::Behaviour) {
    type.Field("head", &LookAt::head)
        .Field("lookAtTargetPosition", &LookAt::lookAtTargetPosition)
        .Field("lookAtCoolTime", &LookAt::lookAtCoolTime)
        .Field("lookAtHeatTime", &LookAt::lookAtHeatTime)
        .Field("looking", &LookAt::looking)
        .Field("lookAtPosition", &LookAt::lookAtPosition)
        .Field("lookAtWeight", &LookAt::lookAtWeight);
}
