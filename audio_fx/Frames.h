#pragma once
// A frames-per-second counter on screen: the mean rate over each interval, as game
// time runs (a paused game shows 0.00).

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>

namespace platform {
class Text;
}

class Frames : public platform::Behaviour {
public:
    platform::Ref<platform::Text> misFPS;
    float updateInterval = 0.5f;  // seconds
    float accum = 0.0f;           // time scale over frame time, summed over the interval
    float frames = 0.0f;
    float timeleft = 0.0f;

    void Start() override;
    void Update() override;
};
