#pragma once
// Scene-bound handlers that turn a picked-up battery or milk bottle into the
// player's stock.

#include "platform/core/Component.h"

class AutoConsumo : public platform::Behaviour {
public:
    // One more spare flashlight battery.
    void ConsumeLinterna();
    // The player's stamina and madness take a milk.
    void ConsumeLeche();
};
