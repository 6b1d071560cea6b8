#pragma once
// What makes a dock a hiding place. Half a second after the player gets in it asks
// the enemy director whether anyone has the player in sight: if not, the player is
// hidden; if so, the doors swing open, a hint shows and the player is held in place
// for the entity.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

namespace orvane {

class Escondite : public platform::Behaviour {
public:
    bool havDoors = false;
    platform::Ref<platform::Animator> door1;  // take the triggers "Open" and "Close"
    platform::Ref<platform::Animator> door2;
    platform::Ref<platform::Transform> cubePosVisto;  // goes to the director when the player is caught

    // Bound to the dock's events.
    platform::Routine EscondePlayer();
    void LiberaPlayer() {}
    // Distance on the horizontal plane; 0 without a player.
    float GetDistancePlayer(platform::Vec3 a, platform::Vec3 b) const;
};

}  // namespace orvane
