#include "interaction/Escondite.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace orvane {

platform::Routine Escondite::EscondePlayer() {
    co_return;
}

float Escondite::GetDistancePlayer(platform::Vec3, platform::Vec3) const {
    return 0.0f;
}

VELMOOR_COMPONENT(Escondite, platform::Behaviour) {
    type.Field("havDoors", &Escondite::havDoors)
        .Field("door1", &Escondite::door1)
        .Field("door2", &Escondite::door2)
        .Field("cubePosVisto", &Escondite::cubePosVisto)
        .Operation("EscondePlayer", &Escondite::EscondePlayer)
        .Operation("LiberaPlayer", &Escondite::LiberaPlayer);
}

}  // namespace orvane
