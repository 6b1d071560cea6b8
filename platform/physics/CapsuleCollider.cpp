/*
 * Describes the capsule collider to reflection as a Collider, with its axis exposed as a plain
 * integer field.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Reflection.h"

namespace platform {

VELMOOR_COMPONENT(CapsuleCollider, Collider) {
    type.Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

}  // namespace platform
