#pragma once
// Engine-internal: the triangles a navigation mesh is baked from, in world space:
// the solid colliders of a scene's active static objects, or the meshes of static
// objects that have no solid collider.

#include "platform/math/Math.h"

#include <cstdint>
#include <vector>

namespace platform {
class Scene;
class Mesh;
}  // namespace platform

namespace platform::nav_detail {

class NavGeometry {
public:
    static NavGeometry FromScene(const Scene& scene);

    // Adds a mesh's triangles placed by `toWorld`.
    void AddMesh(const Mesh& mesh, const Mat4& toWorld);

    bool empty() const { return triangles.empty(); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // A hash of everything a bake depends on in the geometry.
    uint64_t Hash(uint64_t seed) const;

    std::vector<float> vertices;  // x, y, z
    std::vector<int> triangles;   // three indices each
    Vec3 lo{0.0f}, hi{0.0f};      // bounds
};

// FNV-1a over raw bytes, continuing from `seed`.
uint64_t HashBytes(const void* data, size_t size, uint64_t seed);

}  // namespace platform::nav_detail
