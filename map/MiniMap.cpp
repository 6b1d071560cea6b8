/*
 * Copies the player's x and z onto this object, leaving its height and rotation alone; without a
 * player it stays put.
 */
#include "map/MiniMap.h"

#include "platform/core/Reflection.h"

using namespace platform;

void MiniMap::LateUpdate() {
    if (!player) return;
    const Vec3 target = player->position();
    transform()->SetPosition(Vec3(target.x, transform()->position().y, target.z));
}

VELMOOR_COMPONENT(MiniMap, platform::Behaviour) {
    type.Field("player", &MiniMap::player);
}
