/*
 * Start turns the worldPivote flag into a Space once, and each Update rotates by the three fields
 * times speedMultiplier.
 */
#include "audio_fx/Rotation.h"

#include "platform/core/Reflection.h"

void Rotation::Start() {
    // Read only here, so changing worldPivote later does not affect a running spin.
    space_ = worldPivote ? platform::Space::World : platform::Space::Self;
}

void Rotation::Update() {
    // A yForceDirection of 2 with a multiplier of 0.5 turns 1 degree per frame.
    transform()->Rotate(platform::Vec3(xForceDirection, yForceDirection, zForceDirection) * speedMultiplier,
                        space_);
}

VELMOOR_COMPONENT(Rotation, platform::Behaviour) {
    type.Field("xForceDirection", &Rotation::xForceDirection)
        .Field("yForceDirection", &Rotation::yForceDirection)
        .Field("zForceDirection", &Rotation::zForceDirection)
        .Field("speedMultiplier", &Rotation::speedMultiplier)
        .Field("worldPivote", &Rotation::worldPivote);
}
