#include "platform/physics/MeshCollider.h"

#include "platform/core/Reflection.h"

namespace platform {

VELMOOR_COMPONENT(MeshCollider, Collider) {
    type.Field("sharedMesh", &MeshCollider::sharedMesh).Field("convex", &MeshCollider::convex);
}

}  // namespace platform
