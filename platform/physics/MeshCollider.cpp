/*
 * Looks the mesh up afresh on each call, so a changed reference shows at the next one; null when
 * neither source has a mesh.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace platform {

const Mesh* MeshCollider::mesh() const {
    if (const Mesh* m = sharedMesh.get()) return m;
    const auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

VELMOOR_COMPONENT(MeshCollider, Collider) {
    type.Field("sharedMesh", &MeshCollider::sharedMesh).Field("convex", &MeshCollider::convex);
}

}  // namespace platform
