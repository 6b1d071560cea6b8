#pragma once
// A button that plays a sound each time it is pressed.

#include "platform/core/Component.h"

#include <string>

class SimpleClick : public platform::Behaviour {
public:
    std::string mouseDownSound;  // the sound group; empty plays nothing

    void Start() override;
};
