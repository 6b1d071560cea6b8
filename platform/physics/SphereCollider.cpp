/*
 * Registers the sphere's centre and radius for reflection, beside Collider's own fields.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Reflection.h"

namespace platform {

VELMOOR_COMPONENT(SphereCollider, Collider) {
    type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

}  // namespace platform
