#pragma once
// Meshes put together from primitive parts, and the named furniture and figure
// shapes the levels use, as assets under "mesh/" next to the primitives:
//   "mesh/Table" (1.4 x 0.75 x 0.8 m), "mesh/Chair" (back towards -z),
//   "mesh/Wardrobe" (1.2 x 2 x 0.6 m, doors facing +z), "mesh/Bed" (1 x 2 m, head at -z),
//   "mesh/Door" (0.9 x 2.05 m slab; the origin is the bottom of the hinge side, so
//   turning the object about y swings it), "mesh/DoorOpen" (that slab swung 75 degrees
//   about its hinge towards +z: the door standing open, seen from -z),
//   "mesh/Figure" (a 1.8 m standing person).
// Unlike the primitives these stand on their origin: y = 0 is the floor.

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <string_view>

namespace platform {

class MeshBuilder {
public:
    // Appends `part` placed by `transform` (normals follow it).
    MeshBuilder& Add(const Mesh& part, const Mat4& transform);
    // Convenience parts, placed by their centre.
    MeshBuilder& AddBox(const Vec3& centre, const Vec3& size);
    MeshBuilder& AddCylinder(const Vec3& centre, float height, float radius);
    MeshBuilder& AddCapsule(const Vec3& centre, float height, float radius, const Vec3& euler = Vec3(0.0f));
    MeshBuilder& AddSphere(const Vec3& centre, float radius);

    // The mesh so far, bounds computed.
    std::unique_ptr<Mesh> Build();

    // One of the named shapes above; nullptr for other names.
    static std::unique_ptr<Mesh> Named(std::string_view name);

private:
    std::unique_ptr<Mesh> mesh_ = std::make_unique<Mesh>();
};

}  // namespace platform
