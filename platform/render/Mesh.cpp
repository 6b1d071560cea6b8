/*
 * Builds the ready-made shapes and serves them as assets under "mesh/". Primitive turns a name
 * into such a path, and the provider registered at the bottom picks the maker for it. Makers
 * append quads or turned profiles to a new mesh, or write vertices themselves, and finish with
 * MarkChanged. Flat shapes and the beam set their normals as they go, while the cylinder, capsule
 * and sphere leave them to RecalculateNormals, which must run once all triangles are in.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Reflection.h"
#include "platform/render/MeshBuilder.h"

#include <cmath>

namespace platform {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from the first vertex, not the origin, so a mesh lying away from the origin still
    // gets a tight box.
    Vec3 lo = vertices[0], hi = vertices[0];
    for (const Vec3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0.0f));
    // Triangles add their unnormalised cross products, whose length is twice the area, so large
    // faces weigh more. Blending goes by index: vertices at one place with different indices keep
    // separate normals.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = vertices[indices[i]];
        const Vec3& b = vertices[indices[i + 1]];
        const Vec3& c = vertices[indices[i + 2]];
        // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points out.
        const Vec3 n = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
    }
    for (Vec3& n : normals) n = Vec::Normalized(n);
}

namespace {
// Adds a quad a-b-c-d (clockwise seen from the front) with its own vertices.
void AddQuad(Mesh& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& n,
             Vec2 uvScale = Vec2(1)) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c, d});
    m.normals.insert(m.normals.end(), {n, n, n, n});
    // With a scale of 4 the coordinates run from 0 to 4, so a repeating picture shows four times
    // each way.
    m.uv.insert(m.uv.end(), {Vec2(0, 0), Vec2(0, uvScale.y), Vec2(uvScale.x, uvScale.y), Vec2(uvScale.x, 0)});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A surface of revolution around y from rings of (radius, height) pairs.
void AddLathe(Mesh& m, const std::vector<Vec2>& profile, int segments) {
    // Adds no normals, so callers run RecalculateNormals afterwards. Needs at least two profile
    // points and one segment, as the divisions below rely on it. Each ring stores segments + 1
    // vertices: the last repeats the first's place with u at 1, so the picture closes instead of
    // running backwards across the seam.
    const auto base = static_cast<uint32_t>(m.vertices.size());
    const int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            m.vertices.emplace_back(std::sin(a) * profile[r].x, profile[r].y, std::cos(a) * profile[r].x);
            m.uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                              static_cast<float>(r) / static_cast<float>(rings - 1));
        }
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // With 4 segments the stride is 5, so ring 1, segment 2 starts at base + 7 and its
            // neighbour on the next ring is base + 12.
            const uint32_t i0 = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            const uint32_t i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
            // Profiles run bottom to top; this winding faces outwards.
            m.indices.insert(m.indices.end(), {i0, i1, i2, i1, i3, i2});
        }
}
}  // namespace

std::unique_ptr<Mesh> Mesh::MakeBox(const Vec3& size) {
    auto m = std::make_unique<Mesh>();
    const Vec3 h = size * 0.5f;
    const float x = h.x, y = h.y, z = h.z;
    AddQuad(*m, {-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {x, -y, -z}, Vectors::back);  // -z
    AddQuad(*m, {x, -y, z}, {x, y, z}, {-x, y, z}, {-x, -y, z}, Vectors::forward);   // +z
    AddQuad(*m, {x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z}, Vectors::right);     // +x
    AddQuad(*m, {-x, -y, z}, {-x, y, z}, {-x, y, -z}, {-x, -y, -z}, Vectors::left);  // -x
    AddQuad(*m, {-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}, Vectors::up);        // +y
    AddQuad(*m, {-x, -y, z}, {-x, -y, -z}, {x, -y, -z}, {x, -y, z}, Vectors::down);  // -y
    m->MarkChanged();
    return m;
}

std::unique_ptr<Mesh> Mesh::MakePlane(float size, int cells) {
    auto m = std::make_unique<Mesh>();
    const float h = size * 0.5f;
    AddQuad(*m, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, Vectors::up, Vec2(static_cast<float>(cells)));
    m->MarkChanged();
    return m;
}

std::unique_ptr<Mesh> Mesh::MakeQuad() {
    auto m = std::make_unique<Mesh>();
    AddQuad(*m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, Vectors::back);
    m->MarkChanged();
    return m;
}

std::unique_ptr<Mesh> Mesh::MakeCylinder(float height, float radius, int segments) {
    auto m = std::make_unique<Mesh>();
    const float h = height * 0.5f;
    AddLathe(*m, {{radius, -h}, {radius, h}}, segments);
    // Caps: fans around a centre vertex.
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap ? h : -h;
        // The caps get rim vertices of their own; sharing the side's would blend the normals and
        // round off the hard edge.
        const auto centre = static_cast<uint32_t>(m->vertices.size());
        m->vertices.emplace_back(0, y, 0);
        m->uv.emplace_back(0.5f, 0.5f);
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            m->vertices.emplace_back(std::sin(a) * radius, y, std::cos(a) * radius);
            m->uv.emplace_back(0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a));
        }
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = centre + 1 + static_cast<uint32_t>(s), b = a + 1;
            // The fan's order flips between the caps so that the top faces up and the bottom down.
            if (cap)
                m->indices.insert(m->indices.end(), {centre, a, b});
            else
                m->indices.insert(m->indices.end(), {centre, b, a});
        }
    }
    m->RecalculateNormals();
    m->MarkChanged();
    return m;
}

std::unique_ptr<Mesh> Mesh::MakeCapsule(float height, float radius, int segments) {
    auto m = std::make_unique<Mesh>();
    // Half the straight part: height 2 and radius 0.5 give 0.5, so the poles sit at -1 and 1. A
    // height under twice the radius gives 0, leaving a sphere of that radius.
    const float half = std::max(0.0f, height * 0.5f - radius);
    std::vector<Vec2> profile;
    // Needs at least 4 segments, or arc is 0 and the angles divide by zero. The equator appears in
    // both halves, and the band between those two rings is the straight side.
    const int arc = segments / 4;
    for (int i = 0; i <= arc; ++i) {  // bottom hemisphere, from the pole up
        const float a =
            -Mathf::PI * 0.5f + Mathf::PI * 0.5f * static_cast<float>(i) / static_cast<float>(arc);
        profile.emplace_back(std::cos(a) * radius, -half + std::sin(a) * radius);
    }
    for (int i = 0; i <= arc; ++i) {  // top hemisphere, to the pole
        const float a = Mathf::PI * 0.5f * static_cast<float>(i) / static_cast<float>(arc);
        profile.emplace_back(std::cos(a) * radius, half + std::sin(a) * radius);
    }
    AddLathe(*m, profile, segments);
    m->RecalculateNormals();
    m->MarkChanged();
    return m;
}

std::unique_ptr<Mesh> Mesh::MakeSphere(float radius, int segments) {
    auto m = std::make_unique<Mesh>();
    std::vector<Vec2> profile;
    // Half as many bands as segments makes the angular steps equal both ways: 16 segments give 8
    // bands of 22.5 degrees. Needs at least 2 segments.
    const int rings = segments / 2;
    for (int i = 0; i <= rings; ++i) {
        const float a = -Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
        profile.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
    }
    AddLathe(*m, profile, segments);
    m->RecalculateNormals();
    m->MarkChanged();
    return m;
}

// A cone with its tip at the origin, widening to radius 1 at z = 1, its alpha falling from 1 at
// the tip to 0 at the rim.
std::unique_ptr<Mesh> Mesh::MakeBeam(int segments) {
    auto m = std::make_unique<Mesh>();
    const auto ring = static_cast<uint32_t>(segments + 1);
    // Two rings, the tip's squeezed to a point, so each side has its own vertex colour.
    for (int end = 0; end < 2; ++end)
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 rim(std::sin(a), std::cos(a), 1.0f);
            m->vertices.push_back(end == 0 ? Vec3(0.0f) : rim);
            // At right angles to the slope: the dot product of (x, y, -1) and (x, y, 1) is 0 on a
            // unit circle. RecalculateNormals would not do here, as the two windings share
            // vertices and would cancel out.
            m->normals.push_back(Vec::Normalized(Vec3(rim.x, rim.y, -1.0f)));
            m->uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(end));
            m->colors.emplace_back(1.0f, 1.0f, 1.0f, end == 0 ? 1.0f : 0.0f);
        }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        const uint32_t tip = s, tipNext = s + 1, rim = ring + s, rimNext = ring + s + 1;
        // Both windings: the shaft is seen from inside it too.
        m->indices.insert(m->indices.end(), {tip, rim, rimNext, tip, rimNext, tipNext});
        m->indices.insert(m->indices.end(), {tip, rimNext, rim, tip, tipNext, rimNext});
    }
    m->MarkChanged();
    return m;
}

Mesh* Mesh::Primitive(const std::string& name) {
    return AssetDatabase::Load<Mesh>("mesh/" + name);
}

namespace {
// The flag exists so that its initialiser registers the provider during static initialisation.
[[maybe_unused]] const bool primitivesRegistered = [] {
    AssetDatabase::RegisterProvider("mesh/", [](const std::string& path) -> std::unique_ptr<Asset> {
        const std::string name = path.substr(5);
        if (name == "Box") return Mesh::MakeBox();
        if (name == "Plane") return Mesh::MakePlane();
        if (name == "Quad") return Mesh::MakeQuad();
        if (name == "Cylinder") return Mesh::MakeCylinder();
        if (name == "Capsule") return Mesh::MakeCapsule();
        if (name == "Sphere") return Mesh::MakeSphere();
        if (name == "Beam") return Mesh::MakeBeam();
        // Names not matched above go to the mesh builder, whose answer is returned as it is.
        return MeshBuilder::Named(name);
    });
    return true;
}();
}  // namespace

VELMOOR_ASSET(Mesh, Asset) {}
VELMOOR_COMPONENT(MeshFilter, Component) {
    type.Field("mesh", &MeshFilter::mesh);
}

}  // namespace platform
