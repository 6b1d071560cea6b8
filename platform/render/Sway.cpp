/*
 * Sets the local rotation afresh from the rest pose each frame, so rounding errors don't build up.
 */
#include "platform/render/Sway.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace platform {

void Sway::Start() {
    rest_ = transform()->localRotation();
}

void Sway::Update() {
    elapsed_ += Time::deltaTime();
    auto wave = [this](float amp, float per) {
        // With amplitude 20 and period 6, yaw peaks at 20 degrees after 1.5 seconds. A period of
        // zero or less holds that axis still.
        return per > 0.0f ? amp * std::sin(2.0f * Mathf::PI * elapsed_ / per) : 0.0f;
    };
    const float yaw = wave(amplitude.x, period.x);
    const float pitch = wave(amplitude.y, period.y);
    transform()->SetLocalRotation(rest_ * Rotation::Euler(pitch, yaw, 0.0f));
}

VELMOOR_COMPONENT(Sway, Behaviour) {
    type.Field("amplitude", &Sway::amplitude).Field("period", &Sway::period);
}

}  // namespace platform
