/*
 * Describes the box collider to reflection as a Collider with its centre and size.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Reflection.h"

namespace platform {

VELMOOR_COMPONENT(BoxCollider, Collider) {
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

}  // namespace platform
