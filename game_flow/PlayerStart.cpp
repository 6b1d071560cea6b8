#include "game_flow/PlayerStart.h"

#include "platform/core/Reflection.h"

namespace orvane {

void PlayerStart::MueveCheck(int32_t) {}

VELMOOR_COMPONENT(PlayerStart, platform::Behaviour) {
    type.Field("checkP0", &PlayerStart::checkP0)
        .Field("checkP1", &PlayerStart::checkP1)
        .Field("checkP2", &PlayerStart::checkP2)
        .Field("checkP3", &PlayerStart::checkP3)
        .Field("checkP4", &PlayerStart::checkP4)
        .Operation("MueveCheck", &PlayerStart::MueveCheck);
}

}  // namespace orvane
