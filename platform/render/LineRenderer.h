#pragma once
// A line through a list of points, drawn as a flat ribbon: turned to face each
// camera that sees it (View), or lying across its object's z axis (TransformZ: on
// an object turned 90 degrees about x the ribbon lies flat, as a path on the floor).
// Width and colour run from their start values at the first point to their end
// values at the last, by distance along the line; the colour tints the material's
// (Unlit/Transparent suits lines; without a material the renderer's default is lit).
// The picture runs along the line: stretched once over its length, or repeated once
// per metre (Tile, scaled by the material's "_MainTex_ST"), and it can march along
// at a steady speed, as arrows leading the way.
// Fewer than two points draw nothing. Ribbons show from both sides.
//   {"type": "LineRenderer", "fields": {"materials": ["materials/GuideArrows"],
//     "positions": [[0, 0.05, 0], [3, 0.05, 0]], "startWidth": 0.3, "endWidth": 0.3,
//     "alignment": "TransformZ", "textureMode": "Tile", "textureScrollSpeed": [-1, 0]}}

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace platform {

enum class LineAlignment { View, TransformZ };
enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer {
public:
    // Points in world space, or in the object's own space without useWorldSpace.
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;  // metres
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    LineAlignment alignment = LineAlignment::View;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    // How fast the picture moves along (x) and across (y) the line, in repeats per
    // second of scaled time; positive x runs from the first point towards the last.
    Vec2 textureScrollSpeed{0.0f};

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points keep the last one's place (the origin for an empty line).
    void SetPositionCount(int count);
    void SetPosition(int index, const Vec3& position);
    Vec3 GetPosition(int index) const;
    // Replaces every point; reuses the list's room, so a line redrawn every frame
    // allocates nothing once it has been as long before.
    void SetPositions(const std::vector<Vec3>& points);

    bool GetWorldBounds(Bounds& out) const override;
    const Mesh* DrawnMesh(const Camera& camera, Mat4& model) override;

private:
    Vec3 WorldPoint(size_t index) const;

    // The ribbon, remade for each camera that draws it.
    Mesh ribbon_;
};

}  // namespace platform
