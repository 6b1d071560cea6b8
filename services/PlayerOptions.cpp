/*
 * Declares the option keys with their defaults and turns stored values into ones the game can use
 * directly, limiting them at each read and leaving the store unchanged.
 */
#include "services/PlayerOptions.h"

#include "platform/math/Math.h"

#include <cmath>

namespace PlayerOptions {

const StoredKey FieldOfView{"FieldOfView", StoredKind::Float, 0, kDefaultFieldOfView};
const StoredKey HeadBob{"HeadBob", StoredKind::Int, 100};
const StoredKey CameraShake{"CameraShake", StoredKind::Int, 100};
const StoredKey ScreenDistortion{"ScreenDistortion", StoredKind::Int, 100};
const StoredKey MouseLook{"MouseLook", StoredKind::Int, 0};
const StoredKey InvertLook{"InvertLook", StoredKind::Int, 0};

float PercentToScale(float percent) {
    // 35 gives 0.35 and 150 gives 1. NaN would slip through a clamp's comparisons, so a non-finite
    // value counts as full strength.
    return std::isfinite(percent) ? platform::Mathf::Clamp(percent, 0.0f, 100.0f) / 100.0f : 1.0f;
}

float FieldOfViewDegrees() {
    const float stored = FieldOfView.ReadFloat();
    // A stored 120 becomes 100, but an infinite value falls back to 60 instead of the nearest
    // limit.
    return std::isfinite(stored) ? platform::Mathf::Clamp(stored, kMinFieldOfView, kMaxFieldOfView)
                                 : kDefaultFieldOfView;
}

float HeadBobScale() {
    return PercentToScale(static_cast<float>(HeadBob.ReadInt()));
}

float CameraShakeScale() {
    return PercentToScale(static_cast<float>(CameraShake.ReadInt()));
}

float ScreenDistortionScale() {
    return PercentToScale(static_cast<float>(ScreenDistortion.ReadInt()));
}

bool MouseLookOn() {
    // Any nonzero number counts as on, not just 1.
    return MouseLook.ReadInt() != 0;
}

bool InvertLookOn() {
    return InvertLook.ReadInt() != 0;
}

}  // namespace PlayerOptions
