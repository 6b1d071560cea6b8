#pragma once
// Marks a light that a level file placed, so the game can find the level's lamps:
// the Light is on the same object, and `hums` is set on those the level wants to
// hum and flicker (the game's lamp behaviour reads it; the engine does nothing with it).

#include "platform/core/Component.h"

namespace platform {

class LevelLight : public Component {
public:
    bool hums = false;
};

}  // namespace platform
