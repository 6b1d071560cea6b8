/*
 * Keeps a shared list of reveal points; each adds itself in Awake and leaves in OnDestroy, so no
 * destroyed point stays listed.
 */
#include "map/MapReveal.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

#include <algorithm>

void MapReveal::Awake() {
    list_.push_back(this);
}

void MapReveal::OnDestroy() {
    std::erase(list_, this);
}

platform::Vec3 MapReveal::GetWorldPos() const {
    return transform()->position();
}

const std::vector<MapReveal*>& MapReveal::GetAll() {
    return list_;
}

VELMOOR_COMPONENT(MapReveal, platform::Behaviour) {}
