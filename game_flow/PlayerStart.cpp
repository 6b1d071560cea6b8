/*
 * Moves a level's start point onto a numbered checkpoint by copying that checkpoint's pose. The
 * level core calls this first and then reads the start point's transform to place the player.
 */
#include "game_flow/PlayerStart.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

#include <iterator>
#include <string>

namespace orvane {

void PlayerStart::MueveCheck(int32_t posCheck) {
    // The position in this array is the checkpoint number, so the order must not change. It holds
    // pointers to the references, which avoids copying them.
    const platform::Ref<platform::Transform>* checkpoints[] = {&checkP0, &checkP1, &checkP2, &checkP3,
                                                               &checkP4};
    if (posCheck < 0 || posCheck >= static_cast<int32_t>(std::size(checkpoints))) return;
    const platform::Transform* checkpoint = checkpoints[posCheck]->get();
    if (!checkpoint) {
        platform::Debug::LogWarning("PlayerStart:: '" + objectName() + "' has no checkP" +
                                    std::to_string(posCheck) +
                                    "; the start point stays where it is. Set the checkpoint in the scene.");
        return;
    }
    // The pose is copied once; a checkpoint that moves later does not take the start point with
    // it.
    transform()->SetPositionAndRotation(checkpoint->position(), checkpoint->rotation());
}

VELMOOR_COMPONENT(PlayerStart, platform::Behaviour) {
    type.Field("checkP0", &PlayerStart::checkP0)
        .Field("checkP1", &PlayerStart::checkP1)
        .Field("checkP2", &PlayerStart::checkP2)
        .Field("checkP3", &PlayerStart::checkP3)
        .Field("checkP4", &PlayerStart::checkP4)
        .Operation("MueveCheck", &PlayerStart::MueveCheck);
}

}  // namespace orvane
