#pragma once
// A loose object that is kicked sideways (along its own right axis) each time it is
// switched on, and knocks audibly against what it hits while it moves freely.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>

namespace platform {
class Rigidbody;
}

class AddForce : public platform::Behaviour {
public:
    platform::Ref<platform::Rigidbody> mBody;
    float empuje = 2.0f;       // the kick, newton seconds
    std::string impactSounds;  // the sound group of a hit

    void OnEnable() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
};
