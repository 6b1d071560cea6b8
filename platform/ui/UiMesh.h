#pragma once
// The triangles one graphic contributes, in its rectangle's local units (relative
// to the pivot, y up). The draw list builder moves them to the screen.

#include "platform/render/UiDrawList.h"

#include <span>
#include <vector>

namespace platform {

class UiMesh {
public:
    std::vector<UiVertex> vertices;  // three per triangle

    void Clear() { vertices.clear(); }
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    // An upright quad from `lo` (lower-left) to `hi`; `uv` is (u0, v0, u1, v1) with
    // v0 at the top edge, as textures keep row 0 at the top.
    void AddQuad(Vec2 lo, Vec2 hi, Vec4 uv, const Color& color);
    // A fan around the first point of a convex polygon.
    void AddFan(std::span<const UiVertex> polygon);
};

// Where a point of the unit square (x right, y up) lands in a uv rectangle
// (u0, v0, u1, v1; v0 at the top).
Vec2 UvAt(const Vec4& uv, Vec2 unit);
// Component-wise product of two colours.
Color Tinted(const Color& a, const Color& b);

}  // namespace platform
