#include "platform/render/LineRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace platform {

void LineRenderer::SetPositionCount(int count) {
    const Vec3 last = positions.empty() ? Vec3(0.0f) : positions.back();
    positions.resize(static_cast<size_t>(std::max(0, count)), last);
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3(0.0f);
}

void LineRenderer::SetPositions(const std::vector<Vec3>& points) {
    positions.assign(points.begin(), points.end());
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return useWorldSpace ? positions[index] : transform()->TransformPoint(positions[index]);
}

bool LineRenderer::GetWorldBounds(Bounds& out) const {
    if (positions.size() < 2) return false;
    out.SetMinMax(WorldPoint(0), WorldPoint(0));
    for (size_t i = 1; i < positions.size(); ++i) out.Encapsulate(WorldPoint(i));
    out.extents += Vec3(std::max(startWidth, endWidth) * 0.5f);
    return true;
}

const Mesh* LineRenderer::DrawnMesh(const Camera& camera, Mat4& model) {
    model = Mat4(1.0f);  // the ribbon is built in world space
    const size_t n = positions.size();
    if (n < 2) return nullptr;
    float length = 0.0f;
    for (size_t i = 1; i < n; ++i) length += Vec::Distance(WorldPoint(i - 1), WorldPoint(i));

    ribbon_.vertices.resize(2 * n);
    ribbon_.normals.resize(2 * n);
    ribbon_.uv.resize(2 * n);
    ribbon_.colors.resize(2 * n);
    // Scrolling by the clock rather than by a running sum keeps every line of one
    // speed in step; only the fraction matters to a repeating picture.
    const Vec2 travel = textureScrollSpeed * Time::time();
    const Vec2 offset = -(travel - glm::floor(travel));
    const Vec3 eye = camera.transform()->position();
    const Vec3 planeNormal = transform()->forward();
    Vec3 lastSide = camera.transform()->up();
    float along = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p = WorldPoint(i);
        const Vec3 in = i > 0 ? Vec::Normalized(p - WorldPoint(i - 1)) : Vec3(0.0f);
        const Vec3 out = i + 1 < n ? Vec::Normalized(WorldPoint(i + 1) - p) : Vec3(0.0f);
        if (i > 0) along += Vec::Distance(WorldPoint(i - 1), p);
        const Vec3 tangent = Vec::Normalized(in + out);
        Vec3 facing = planeNormal;
        if (alignment == LineAlignment::View)
            facing = camera.orthographic ? -camera.transform()->forward() : Vec::Normalized(eye - p);
        Vec3 side = Vec::Normalized(Vec::Cross(facing, tangent));
        // A point on top of its neighbour, or a line running straight at the eye,
        // has no side of its own: it keeps its neighbour's.
        if (side == Vec3(0.0f)) side = lastSide;
        lastSide = side;
        // At a bend each half of the ribbon keeps its width along both segments, up
        // to twice as wide at the corner so a hairpin does not spike.
        const float bend = std::max(Vec::Dot(tangent, out != Vec3(0.0f) ? out : in), 0.5f);
        const float t = length > 0.0f ? along / length : static_cast<float>(i) / static_cast<float>(n - 1);
        const float half = Mathf::LerpUnclamped(startWidth, endWidth, t) * 0.5f / bend;
        const float u = (textureMode == LineTextureMode::Tile ? along : t) + offset.x;
        const Color color = LerpColor(startColor, endColor, t);
        for (size_t edge = 0; edge < 2; ++edge) {
            const size_t v = 2 * i + edge;
            ribbon_.vertices[v] = p + side * (edge == 0 ? half : -half);
            ribbon_.normals[v] = facing;
            ribbon_.uv[v] = Vec2(u, static_cast<float>(edge) + offset.y);
            ribbon_.colors[v] = color;
        }
    }
    const size_t indexCount = (n - 1) * 12;
    if (ribbon_.indices.size() != indexCount) {
        ribbon_.indices.resize(indexCount);
        for (size_t s = 0; s + 1 < n; ++s) {
            const auto a = static_cast<uint32_t>(2 * s), b = a + 1, c = a + 2, d = a + 3;
            // Both windings: the ribbon shows from either side.
            const uint32_t quad[12] = {a, c, b, b, c, d, a, b, c, b, d, c};
            std::copy(quad, quad + 12, ribbon_.indices.begin() + static_cast<std::ptrdiff_t>(s * 12));
        }
    }
    ribbon_.MarkChanged();
    return &ribbon_;
}

VELMOOR_ENUM(LineAlignment, {"View", 0}, {"TransformZ", 1});
VELMOOR_ENUM(LineTextureMode, {"Stretch", 0}, {"Tile", 1});

VELMOOR_COMPONENT(LineRenderer, Renderer) {
    type.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("alignment", &LineRenderer::alignment)
        .Field("textureMode", &LineRenderer::textureMode)
        .Field("textureScrollSpeed", &LineRenderer::textureScrollSpeed);
}

}  // namespace platform
