#pragma once
// Draws the mesh of the MeshFilter on the same object with its first material.

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

#include <cstdint>

namespace platform {

class MeshRenderer : public Renderer {
public:
    // The mesh it draws, or nullptr without a MeshFilter (or mesh).
    Mesh* mesh() const;
    bool GetWorldBounds(Bounds& out) const override;
    const Mesh* DrawnMesh(const Camera& camera, Mat4& model) override;

private:
    mutable Ref<MeshFilter> filter_;
    // World bounds are recomputed only when the pose or the mesh changed.
    mutable Bounds cachedBounds_;
    mutable uint64_t cachedPose_ = 0;
    mutable uint64_t cachedMeshVersion_ = 0;
    mutable const Mesh* cachedMesh_ = nullptr;
    mutable bool cached_ = false;
};

}  // namespace platform
