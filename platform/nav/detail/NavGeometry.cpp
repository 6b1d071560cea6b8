/*
 * Collects the static solid surfaces of a scene as one list of world-space triangles. FromScene
 * turns each enabled solid collider of an object into a mesh placed by the object's matrix, and
 * uses the render mesh where there is no such collider. AddMesh appends to the shared vertex and
 * index arrays and widens the bounds, and Hash covers both arrays so that a caller can tell
 * whether the input has changed.
 */
#include "platform/nav/detail/NavGeometry.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>

namespace platform::nav_detail {

namespace {

// Round shapes are baked coarsely: the mesh is walked, not looked at.
constexpr int kRoundSegments = 8;

// The translation is applied before toWorld, so the centre is in the object's local space and is
// scaled and turned with it.
Mat4 Offset(const Mat4& toWorld, const Vec3& centre) {
    return glm::translate(toWorld, centre);
}

void AddCollider(NavGeometry& g, const Collider& c, const Mat4& toWorld) {
    switch (c.shape()) {
        case ColliderShape::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            g.AddMesh(*Mesh::MakeBox(b.size), Offset(toWorld, b.center));
            break;
        }
        case ColliderShape::Sphere: {
            const auto& s = static_cast<const SphereCollider&>(c);
            g.AddMesh(*Mesh::MakeSphere(s.radius, kRoundSegments), Offset(toWorld, s.center));
            break;
        }
        case ColliderShape::Capsule: {
            const auto& s = static_cast<const CapsuleCollider&>(c);
            // The quarter turn about z takes +y to -x, the one about x takes +y to +z. The sign
            // makes no difference, as both ends of a capsule are alike.
            Mat4 m = Offset(toWorld, s.center);
            // The capsule mesh stands along y; lay it along x or z when asked.
            if (s.direction == 0) m = glm::rotate(m, Mathf::PI * 0.5f, Vec3(0, 0, 1));
            if (s.direction == 2) m = glm::rotate(m, Mathf::PI * 0.5f, Vec3(1, 0, 0));
            g.AddMesh(*Mesh::MakeCapsule(s.height, s.radius, kRoundSegments), m);
            break;
        }
        case ColliderShape::Mesh: {
            const auto& m = static_cast<const MeshCollider&>(c);
            const Mesh* mesh = m.mesh();
            if (mesh) g.AddMesh(*mesh, toWorld);
            break;
        }
        // Adds no triangles, and FromScene does not count it as solid, so such an object can still
        // supply its render mesh.
        case ColliderShape::Character:
            break;
    }
}

}  // namespace

uint64_t HashBytes(const void* data, size_t size, uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    // The result can seed the next call: hashing "a" and then "b" from that result equals hashing
    // "ab".
    uint64_t h = seed;
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

NavGeometry NavGeometry::FromScene(const Scene& scene) {
    NavGeometry g;
    for (const auto& go : scene.objects()) {
        if (!go->isStatic() || !go->activeInHierarchy() || go->destroyed()) continue;
        const Mat4& toWorld = go->transform()->localToWorldMatrix();
        bool solid = false;
        for (const Collider* c : go->GetComponents<Collider>()) {
            if (c->isTrigger || !c->enabled()) continue;
            AddCollider(g, *c, toWorld);
            solid = solid || c->shape() != ColliderShape::Character;
        }
        if (solid) continue;
        if (const auto* filter = go->GetComponent<MeshFilter>(); filter && filter->mesh)
            g.AddMesh(*filter->mesh, toWorld);
    }
    return g;
}

void NavGeometry::AddMesh(const Mesh& mesh, const Mat4& toWorld) {
    if (mesh.indices.size() < 3) return;
    // The bounds start out as zero. The first mesh sets them to reversed extremes, or the world
    // origin would count as part of the level.
    if (empty()) {
        lo = Vec3(std::numeric_limits<float>::max());
        hi = Vec3(std::numeric_limits<float>::lowest());
    }
    // Each mesh numbers its vertices from 0. With 24 vertices already stored, its index 2 becomes
    // 26.
    const int base = static_cast<int>(vertices.size() / 3);
    for (const Vec3& v : mesh.vertices) {
        const Vec3 w = Vec3(toWorld * Vec4(v, 1.0f));
        vertices.insert(vertices.end(), {w.x, w.y, w.z});
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    // A mirrored placement turns the triangles inside out; keep them facing out.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const int a = base + static_cast<int>(mesh.indices[i]);
        const int b = base + static_cast<int>(mesh.indices[i + 1]);
        const int c = base + static_cast<int>(mesh.indices[i + 2]);
        // Swapping two corners reverses the winding. Recast's slope test looks at the face normal,
        // so a floor turned inside out would not be walkable.
        triangles.insert(triangles.end(), {a, mirrored ? c : b, mirrored ? b : c});
    }
}

// The bounds follow from the vertices and need no hashing. The order counts: the same objects
// listed differently give another hash.
uint64_t NavGeometry::Hash(uint64_t seed) const {
    uint64_t h = HashBytes(vertices.data(), vertices.size() * sizeof(float), seed);
    return HashBytes(triangles.data(), triangles.size() * sizeof(int), h);
}

}  // namespace platform::nav_detail
