/*
 * Builds the triangle lists that graphics hand to the draw list builder, along with small uv and
 * colour helpers.
 */
#include "platform/ui/UiMesh.h"

namespace platform {

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
}

void UiMesh::AddQuad(Vec2 lo, Vec2 hi, Vec4 uv, const Color& color) {
    const UiVertex bl{lo, {uv.x, uv.w}, color};
    const UiVertex tl{{lo.x, hi.y}, {uv.x, uv.y}, color};
    const UiVertex tr{hi, {uv.z, uv.y}, color};
    const UiVertex br{{hi.x, lo.y}, {uv.z, uv.w}, color};
    // Both triangles run clockwise with y up and share the diagonal from bl to tr.
    AddTriangle(bl, tl, tr);
    AddTriangle(tr, br, bl);
}

void UiMesh::AddFan(std::span<const UiVertex> polygon) {
    // Written as i + 1 < size so an empty span cannot wrap around; five points give three
    // triangles, fewer than three give none.
    for (size_t i = 1; i + 1 < polygon.size(); ++i) AddTriangle(polygon[0], polygon[i], polygon[i + 1]);
}

Vec2 UvAt(const Vec4& uv, Vec2 unit) {
    return {uv.x + (uv.z - uv.x) * unit.x, uv.w + (uv.y - uv.w) * unit.y};
}

Color Tinted(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace platform
