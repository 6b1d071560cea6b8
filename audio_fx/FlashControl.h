#pragma once
// The flashlight lying in a level: its pick-up event gives the player the
// flashlight and a step of battery. The player camera is made by the level core at
// run time, so the scene cannot name it; this reaches it through its singleton.

#include "platform/core/Component.h"

class FlashControl : public platform::Behaviour {
public:
    void UsaLinterna();
};
