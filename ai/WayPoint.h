#pragma once
// A point of an entity's route: how long to pose there, and with which animation.

#include "platform/core/Component.h"

#include <string>

class WayPoint : public platform::Behaviour {
public:
    float waitTime = 2.0f;  // seconds to pose here
    bool custom = false;    // the point has a pose of its own
    std::string animaPose;  // animation state played when posing here; empty for none
};
