#pragma once
// Jitters the camera about where it stood for a while. It counts real time, so a
// shake started just before a pause still shakes, and ends, while the game is paused.
// The shake's own steps keep the real-time clock: the camera controller switches
// this component off while the player looks, which would leave a clock kept in
// Update stopped at a stale step when a scare shakes the camera. The jitter rides on
// whatever else moves the camera meanwhile (a scare's slide onto a bone), so the
// shake ends where that move put it rather than pulling the camera back.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace orvane {

class CameraShake : public platform::Behaviour {
public:
    platform::Vec3 originalPos{0.0f};  // local position when the shake started
    float timeAtCurrentFrame = 0.0f;   // real time since start-up, this frame
    float timeAtLastFrame = 0.0f;
    float fakeDelta = 0.0f;  // real seconds since the previous frame
    // How much of each shake the player's CameraShake option keeps, 0 to 1 (0: none).
    float amountScale = 1.0f;

    // Shakes for `duration` real seconds by up to `amount` metres, replacing a
    // running shake (whose jitter is taken off first); a still camera ends where it stood.
    void Shake(float duration, float amount);

    void Awake() override;

private:
    platform::Routine Shaking(float duration, float amount);
    // Where the camera stands without the jitter: if something else placed it since
    // the last step, that place.
    platform::Vec3 Unjittered() const;
    void Place(platform::Vec3 unjittered, platform::Vec3 jitter);

    platform::Vec3 base_{0.0f};     // the camera's place under the last step's jitter
    platform::Vec3 written_{0.0f};  // the position the last step set
};

}  // namespace orvane
