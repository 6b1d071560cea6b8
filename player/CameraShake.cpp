/*
 * Shakes the camera by setting its local position to a resting place plus a random offset once per
 * frame, and remembers both. Before each step Unjittered compares the camera with the last
 * position written, which tells the shake's own offset from a move by other code. Shake stops a
 * running routine by name before it starts the next, so two never write at once.
 */
#include "player/CameraShake.h"

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "services/PlayerOptions.h"

namespace orvane {

namespace {
constexpr const char* kShaking = "Shaking";
}

void CameraShake::Awake() {
    amountScale = PlayerOptions::CameraShakeScale();
}

void CameraShake::Shake(float duration, float amount) {
    amount *= amountScale;
    StopCoroutine(kShaking);
    originalPos = Unjittered();
    Place(originalPos, platform::Vec3{0.0f});
    StartCoroutine(Shaking(duration, amount), kShaking);
}

platform::Vec3 CameraShake::Unjittered() const {
    const platform::Vec3 here = transform()->localPosition();
    // Nothing else has moved the camera if it still stands exactly at written_, so returning base_
    // takes the offset off.
    return here == written_ ? base_ : here;
}

void CameraShake::Place(platform::Vec3 unjittered, platform::Vec3 jitter) {
    base_ = unjittered;
    written_ = unjittered + jitter;
    transform()->SetLocalPosition(written_);
}

platform::Routine CameraShake::Shaking(float duration, float amount) {
    timeAtLastFrame = platform::Time::realtimeSinceStartup();
    while (duration > 0.0f) {
        Place(Unjittered(), platform::Random::insideUnitSphere() * amount);
        co_await platform::NextFrame{};
        timeAtCurrentFrame = platform::Time::realtimeSinceStartup();
        fakeDelta = timeAtCurrentFrame - timeAtLastFrame;
        timeAtLastFrame = timeAtCurrentFrame;
        duration -= fakeDelta;
    }
    Place(Unjittered(), platform::Vec3{0.0f});
}

VELMOOR_COMPONENT(CameraShake, platform::Behaviour) {
    type.Field("originalPos", &CameraShake::originalPos)
        .Field("timeAtCurrentFrame", &CameraShake::timeAtCurrentFrame)
        .Field("timeAtLastFrame", &CameraShake::timeAtLastFrame)
        .Field("fakeDelta", &CameraShake::fakeDelta);
}

}  // namespace orvane
