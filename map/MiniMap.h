#pragma once
// Keeps a top-down object (a map camera, a marker) above the player at its own height.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class MiniMap : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> player;  // followed on x and z

    void LateUpdate() override;
};
