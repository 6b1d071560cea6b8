#pragma once
// Triangle meshes shared by rendering, mesh colliders and the navigation bake, and
// the MeshFilter component that puts one on an object. Triangles are wound
// clockwise seen from their front (left-handed convention).
// Built-in primitives are assets under "mesh/": "mesh/Box" (1 m cube), "mesh/Plane"
// (10 x 10 m, facing up), "mesh/Quad" (1 x 1 m, facing -z), "mesh/Cylinder" and
// "mesh/Capsule" (2 m tall, 0.5 m radius), "mesh/Sphere" (0.5 m radius). All are
// centred on the origin, except "mesh/Beam": an open cone from its tip at the origin
// along +z, 1 m long and 1 m in radius at its open end, fading from opaque at the
// tip to clear at the end (vertex colours) and showing from inside and outside, for
// shafts of light. Furniture and figure shapes are there too (MeshBuilder.h).

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Mesh : public Asset {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    // Optional, one per vertex: tints the material's colour (white when absent).
    std::vector<Color> colors;
    std::vector<uint32_t> indices;  // three per triangle

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    void RecalculateNormals();
    // Call after changing the arrays.
    void MarkChanged() {
        ++version_;
        RecalculateBounds();
    }
    uint64_t version() const { return version_; }

    // The renderer's GPU copy (opaque to everyone else).
    struct GpuSlot {
        virtual ~GpuSlot() = default;
    };
    mutable std::unique_ptr<GpuSlot> gpu;

    static Mesh* Primitive(const std::string& name);  // "Box", "Plane", ...
    static std::unique_ptr<Mesh> MakeBox(const Vec3& size = Vec3(1.0f));
    static std::unique_ptr<Mesh> MakePlane(float size = 10.0f, int cells = 10);
    static std::unique_ptr<Mesh> MakeQuad();
    static std::unique_ptr<Mesh> MakeCylinder(float height = 2.0f, float radius = 0.5f, int segments = 24);
    static std::unique_ptr<Mesh> MakeCapsule(float height = 2.0f, float radius = 0.5f, int segments = 24);
    static std::unique_ptr<Mesh> MakeSphere(float radius = 0.5f, int segments = 24);
    static std::unique_ptr<Mesh> MakeBeam(int segments = 24);

private:
    Bounds bounds_;
    uint64_t version_ = 1;
};

class MeshFilter : public Component {
public:
    Ref<Mesh> mesh;
};

}  // namespace platform
