/*
 * Gives the renderer the mesh, pose and world bounds of an object with a MeshFilter. Both the
 * bounds and the drawn mesh come through mesh(), which looks the filter up again while none is
 * held.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace platform {

Mesh* MeshRenderer::mesh() const {
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_ ? filter_->mesh.get() : nullptr;
}

bool MeshRenderer::GetWorldBounds(Bounds& out) const {
    const Mesh* m = mesh();
    if (!m || m->vertices.empty()) return false;
    const Transform* t = transform();
    const uint64_t pose = t->worldVersion();
    // The pointer catches a swapped mesh, the version an edited one, which is why edits must end
    // in MarkChanged.
    if (!cached_ || m != cachedMesh_ || m->version() != cachedMeshVersion_ || pose != cachedPose_) {
        const Mat4& world = t->localToWorldMatrix();
        const Vec3 lo = m->bounds().min(), hi = m->bounds().max();
        Bounds b;
        // Each bit of i picks one axis: 5 gives hi.x, lo.y, hi.z. Rotation can make any corner the
        // outermost.
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
            const Vec3 p = Vec3(world * Vec4(corner, 1.0f));
            if (i == 0)
                b.SetMinMax(p, p);
            else
                b.Encapsulate(p);
        }
        cachedBounds_ = b;
        cachedMesh_ = m;
        cachedMeshVersion_ = m->version();
        cachedPose_ = pose;
        cached_ = true;
    }
    out = cachedBounds_;
    return true;
}

const Mesh* MeshRenderer::DrawnMesh(const Camera&, Mat4& model) {
    model = transform()->localToWorldMatrix();
    return mesh();
}

VELMOOR_COMPONENT(MeshRenderer, Renderer) {}

}  // namespace platform
