/*
 * Moves a coin by a fixed offset in a coroutine: Awake records the rest position, Next starts the
 * flight from it and RestPose returns to it.
 */
#include "services/MoveMoneda.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

using platform::Vec3;

namespace {
const Vec3 kFlight{1200.0f, 900.0f, 0.0f};  // in the element's local units
constexpr float kProgressPerSecond = 2.5f;
constexpr float kJumpAt = 0.5f;  // progress at which the coin jumps to the end
}  // namespace

void MoveMoneda::Awake() {
    if (tra) from = tra->localPosition();
}

void MoveMoneda::Next() {
    StartCoroutine(FlyOff(), "FlyOff");
}

void MoveMoneda::RestPose() {
    if (tra) tra->SetLocalPosition(from);
}

platform::Routine MoveMoneda::FlyOff() {
    // Measured from the recorded rest position, not the current one, so repeated flights do not
    // drift.
    to = from + kFlight;
    // With frames of 0.1 s, t goes 0.25, 0.5: the coin is drawn at (300, 225) and (600, 450) from
    // rest, then jumps to (1200, 900).
    for (float t = 0.0f; t < kJumpAt;) {
        t += kProgressPerSecond * platform::Time::deltaTime();
        if (!tra) co_return;
        tra->SetLocalPosition(platform::Vec::Lerp(from, to, t));
        co_await platform::NextFrame{};
    }
    if (tra) tra->SetLocalPosition(to);
}

VELMOOR_COMPONENT(MoveMoneda, platform::Behaviour) {
    type.Field("from", &MoveMoneda::from)
        .Field("to", &MoveMoneda::to)
        .Field("tra", &MoveMoneda::tra)
        .Operation("Next", &MoveMoneda::Next)
        .Operation("RestPose", &MoveMoneda::RestPose);
}
