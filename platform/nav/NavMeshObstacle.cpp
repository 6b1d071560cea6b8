/*
 * Adds an obstacle to the current navigation world when it is enabled, takes it out when it is
 * disabled, and registers its fields by name for reflection.
 */
#include "platform/nav/NavMeshObstacle.h"

#include "platform/core/Reflection.h"
#include "platform/nav/detail/NavWorld.h"

namespace platform {

using nav_detail::NavWorld;

void NavMeshObstacle::OnEnable() {
    // Without a current world this does nothing; NavigationSystem's constructor adds the obstacles
    // enabled before it.
    if (NavWorld* world = NavWorld::Current()) world->Add(this);
}

void NavMeshObstacle::OnDisable() {
    if (NavWorld* world = NavWorld::Current()) world->Remove(this);
}

VELMOOR_ENUM(NavMeshObstacleShape, {"Capsule", 0}, {"Box", 1});

VELMOOR_COMPONENT(NavMeshObstacle, Behaviour) {
    type.Field("shape", &NavMeshObstacle::shape)
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size)
        .Field("radius", &NavMeshObstacle::radius)
        .Field("height", &NavMeshObstacle::height)
        .Field("carving", &NavMeshObstacle::carving)
        .Field("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold);
}

}  // namespace platform
