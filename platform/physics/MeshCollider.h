#pragma once
// A collider made of a mesh's triangles. Static and kinematic objects may use any
// mesh; a moving (non-kinematic) body needs `convex`, which collides with the
// mesh's convex hull instead. Ray casts hit the triangles' front faces only.
// Without `sharedMesh` the object's MeshFilter mesh is used.

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace platform {

class MeshCollider : public Collider {
public:
    Ref<Mesh> sharedMesh;
    bool convex = false;

    ColliderShape shape() const override { return ColliderShape::Mesh; }
    // The mesh it collides as: `sharedMesh`, else the object's MeshFilter mesh.
    const Mesh* mesh() const;
};

}  // namespace platform
