/*
 * Joins transformed copies of simple meshes into one mesh, and defines the named shapes as lists
 * of such parts. The part helpers go through Add, which appends to the mesh the builder owns, and
 * return the builder so that calls can be chained. Build hands that mesh over and leaves an empty
 * one behind. Named runs the whole sequence on a local builder, and calls itself to reuse the
 * closed door for the open one.
 */
#include "platform/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

MeshBuilder& MeshBuilder::Add(const Mesh& part, const Mat4& transform) {
    Mesh& m = *mesh_;
    // A part's indices count from its own first vertex, so they are shifted by the vertices
    // already here: with 24 present, index 3 becomes 27. This must be read before the loop grows
    // the array.
    const auto base = static_cast<uint32_t>(m.vertices.size());
    // The inverse transpose keeps normals at right angles to their faces under uneven scale, such
    // as a 1.4 x 0.05 x 0.8 box. It needs an invertible transform, so no scale may be zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (size_t i = 0; i < part.vertices.size(); ++i) {
        m.vertices.push_back(Vec3(transform * Vec4(part.vertices[i], 1.0f)));
        // Missing normals and uv get a stand-by value, which keeps these arrays as long as the
        // vertices.
        m.normals.push_back(i < part.normals.size() ? Vec::Normalized(normalMatrix * part.normals[i])
                                                    : Vectors::up);
        m.uv.push_back(i < part.uv.size() ? part.uv[i] : Vec2(0.0f));
    }
    for (uint32_t index : part.indices) m.indices.push_back(base + index);
    return *this;
}

MeshBuilder& MeshBuilder::AddBox(const Vec3& centre, const Vec3& size) {
    // Built on the first call and shared by later ones; only the transform differs between boxes.
    static const std::unique_ptr<Mesh> unit = Mesh::MakeBox();
    // The scale applies first and the move second, so the centre itself is not scaled.
    return Add(*unit, glm::scale(glm::translate(Mat4(1.0f), centre), size));
}

MeshBuilder& MeshBuilder::AddCylinder(const Vec3& centre, float height, float radius) {
    return Add(*Mesh::MakeCylinder(height, radius, 12), glm::translate(Mat4(1.0f), centre));
}

MeshBuilder& MeshBuilder::AddCapsule(const Vec3& centre, float height, float radius, const Vec3& euler) {
    return Add(*Mesh::MakeCapsule(height, radius, 12),
               glm::translate(Mat4(1.0f), centre) * glm::mat4_cast(Rotation::Euler(euler)));
}

MeshBuilder& MeshBuilder::AddSphere(const Vec3& centre, float radius) {
    return Add(*Mesh::MakeSphere(radius, 16), glm::translate(Mat4(1.0f), centre));
}

std::unique_ptr<Mesh> MeshBuilder::Build() {
    auto out = std::move(mesh_);
    mesh_ = std::make_unique<Mesh>();
    // Add leaves the bounds alone, so they are computed here once for all the parts.
    out->MarkChanged();
    return out;
}

std::unique_ptr<Mesh> MeshBuilder::Named(std::string_view name) {
    MeshBuilder b;
    if (name == "Table") {
        // The top spans y 0.70 to 0.75, and the 0.7 m legs centred at 0.35 reach from the floor to
        // its underside.
        b.AddBox({0, 0.725f, 0}, {1.4f, 0.05f, 0.8f});
        for (float x : {-0.62f, 0.62f})
            for (float z : {-0.32f, 0.32f}) b.AddCylinder({x, 0.35f, z}, 0.7f, 0.03f);
    } else if (name == "Chair") {
        b.AddBox({0, 0.45f, 0}, {0.45f, 0.05f, 0.45f});
        b.AddBox({0, 0.72f, -0.205f}, {0.45f, 0.5f, 0.04f});
        for (float x : {-0.19f, 0.19f})
            for (float z : {-0.19f, 0.19f}) b.AddCylinder({x, 0.225f, z}, 0.45f, 0.02f);
    } else if (name == "Wardrobe") {
        b.AddBox({0, 1.0f, 0}, {1.2f, 1.9f, 0.6f});
        b.AddBox({0, 0.04f, 0}, {1.24f, 0.08f, 0.62f});     // plinth
        b.AddBox({0, 1.97f, 0}, {1.26f, 0.06f, 0.64f});     // cornice
        b.AddBox({0, 1.0f, 0.305f}, {0.01f, 1.8f, 0.01f});  // the gap between the doors
        for (float x : {-0.06f, 0.06f}) b.AddBox({x, 1.05f, 0.315f}, {0.02f, 0.12f, 0.02f});  // handles
    } else if (name == "Bed") {
        // The frame spans y 0.15 to 0.35. Two short legs carry the foot end, while the headboard
        // reaches the floor at the other.
        b.AddBox({0, 0.25f, 0}, {1.0f, 0.2f, 2.0f});
        b.AddBox({0, 0.44f, 0.02f}, {0.94f, 0.18f, 1.9f});  // mattress
        b.AddBox({0, 0.5f, -0.98f}, {1.0f, 1.0f, 0.05f});   // headboard
        b.AddBox({0, 0.62f, -0.75f}, {0.6f, 0.1f, 0.35f});  // pillow
        for (float x : {-0.46f, 0.46f}) b.AddBox({x, 0.075f, 0.96f}, {0.06f, 0.15f, 0.06f});
    } else if (name == "Door") {
        // Centred at half its width, the slab spans x 0 to 0.9, which puts the hinge edge on the
        // origin that DoorOpen turns it about.
        b.AddBox({0.45f, 1.025f, 0}, {0.9f, 2.05f, 0.045f});
        for (float z : {-0.045f, 0.045f}) b.AddSphere({0.8f, 1.0f, z}, 0.035f);
    } else if (name == "DoorOpen") {
        b.Add(*Named("Door"), glm::mat4_cast(Rotation::Euler({0.0f, -75.0f, 0.0f})));
    } else if (name == "Figure") {
        for (float x : {-0.11f, 0.11f}) b.AddCapsule({x, 0.45f, 0}, 0.9f, 0.08f);  // legs
        b.AddCapsule({0, 1.15f, 0}, 0.7f, 0.19f);                                  // body
        for (float x : {-0.26f, 0.26f})
            b.AddCapsule({x, 1.1f, 0}, 0.7f, 0.055f, {0, 0, x > 0 ? -8.0f : 8.0f});
        b.AddSphere({0, 1.63f, 0}, 0.13f);  // head
    } else {
        return nullptr;
    }
    return b.Build();
}

}  // namespace platform
