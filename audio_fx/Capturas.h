#pragma once
// Frame-by-frame capture: from the first frame on, game time advances a fixed
// step per drawn frame, whatever the real time, so a recording plays smoothly. The
// capture folder is made in the working directory; the game writes nothing in it.

#include "platform/core/Component.h"

#include <cstdint>
#include <string>

class Capturas : public platform::Behaviour {
public:
    static inline std::string folder = "Capturas";

    int32_t frameRate = 25;  // frames per second of game time

    void Start() override;
};
