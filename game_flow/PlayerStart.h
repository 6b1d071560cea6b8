#pragma once
// A level's start point, which the level core puts the player at. It moves to one of
// its five checkpoints: 0 the level start, 1 the return to the main area, 2 the hub;
// 3 and 4 are free for level content.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>

namespace platform {
class Transform;
}

namespace orvane {

class PlayerStart : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> checkP0, checkP1, checkP2, checkP3, checkP4;

    // Takes the position and rotation of checkpoint 0 to 4; any other number does nothing.
    void MueveCheck(int32_t posCheck);
};

}  // namespace orvane
