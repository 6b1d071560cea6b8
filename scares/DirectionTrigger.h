#pragma once
// A level-building aid: logs from which side each body enters its volume.

#include "platform/core/Component.h"

namespace platform {
class Collider;
}

class DirectionTrigger : public platform::Behaviour {
public:
    void OnTriggerEnter(platform::Collider* other) override;
};
