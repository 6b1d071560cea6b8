#pragma once
// A ladder climbed as a canned shot: its activation hands its foot, its top and its
// climbing clip to the camera's AnimaSalto.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>

namespace platform {
class Transform;
}

namespace orvane {

class AnimaSalto;

class ActivaEscalera : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> posIni;  // the foot of the ladder
    platform::Ref<platform::Transform> posEnd;  // the top
    int32_t escala = 0;                         // which climbing clip, 1 to 4
    platform::Ref<AnimaSalto> animSalto;        // on the camera

    void SubeEscala();
};

}  // namespace orvane
