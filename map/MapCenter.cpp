/*
 * Keeps the last MapCenter to wake as the shared instance; GetWorldPos reads its position afresh
 * on each call.
 */
#include "map/MapCenter.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

void MapCenter::Awake() {
    instance_ = this;
}

platform::Vec3 MapCenter::GetWorldPos() const {
    return transform()->position();
}

MapCenter* MapCenter::Get() {
    return instance_.get();
}

VELMOOR_COMPONENT(MapCenter, platform::Behaviour) {}
