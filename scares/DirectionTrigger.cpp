/*
 * Reduces the offset from this transform to the entering body to a unit vector and logs it.
 */
#include "scares/DirectionTrigger.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"

#include <cstdio>

void DirectionTrigger::OnTriggerEnter(platform::Collider* other) {
    if (!other) return;
    // A body 3 units off along x and 4 along z logs (0.60, 0.00, 0.80); the distance is lost.
    const platform::Vec3 direction =
        platform::Vec::Normalized(other->transform()->position() - transform()->position());
    char line[64];
    std::snprintf(line, sizeof line, "normali(%.2f, %.2f, %.2f)", direction.x, direction.y, direction.z);
    platform::Debug::Log(line);
}

VELMOOR_COMPONENT(DirectionTrigger, platform::Behaviour) {}
