#pragma once
// Marks a light that a level file placed, so the game can find the level's lamps:
// the Light is on the same object, and `hums` is set on those the level wants to
// hum and flicker. A humming lamp that is lit plays the "lampHum" sound group from
// where it hangs (its flicker is the LightFlicker beside it).

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

namespace platform {

class LevelLight : public Behaviour {
public:
    bool hums = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    SoundHandle hum_;
};

}  // namespace platform
