/*
 * Builds the triangles that show a sprite or a plain colour in a UI rectangle. PopulateMesh is the
 * way in: it gets the sprite's texture coordinates, asks DrawRect which area to cover, and passes
 * both to the builder for the image's type, or adds a single quad itself. The builders name points
 * of the sprite as fractions from 0 to 1, counted from its lower-left corner, and UvAt turns them
 * into texture coordinates. Radial fills are cut out of the unit square first and then stretched
 * over the rectangle.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// More tiles than this and the rest of the rectangle stays empty: a tiny sprite
// on a huge rectangle should cost a bounded amount of geometry.
constexpr int kMaxTiles = 4096;

// The cosine or sine of a right angle comes out as a tiny remnant instead of 0. In SquareExit that
// would end a ray at its pivot: from (0, 0) at 90 degrees, a slightly negative x gives t = 0.
float Snap(float v) {
    return std::abs(v) < 1e-6f ? 0.0f : v;
}

// Where a ray from `from` (inside or on the unit square) at `degrees` leaves it.
Vec2 SquareExit(Vec2 from, float degrees) {
    const Vec2 d(Snap(std::cos(degrees * Mathf::Deg2Rad)), Snap(std::sin(degrees * Mathf::Deg2Rad)));
    // The nearest side the ray heads for sets t, and a component of 0 is skipped, so nothing
    // divides by zero. From the centre at 0 degrees, t is 0.5 and the exit (1, 0.5).
    float t = Mathf::Infinity;
    if (d.x > 0) t = std::min(t, (1.0f - from.x) / d.x);
    if (d.x < 0) t = std::min(t, -from.x / d.x);
    if (d.y > 0) t = std::min(t, (1.0f - from.y) / d.y);
    if (d.y < 0) t = std::min(t, -from.y / d.y);
    return glm::clamp(from + d * t, Vec2(0.0f), Vec2(1.0f));
}

struct RadialSweep {
    Vec2 pivot;
    float start;      // degrees, counter-clockwise from +x
    float direction;  // +1 counter-clockwise, -1 clockwise
    float extent;     // degrees covered at fill amount 1
};

// The pivot and angles of each radial fill, in the unit square (y up).
RadialSweep SweepFor(Image::FillMethod method, int origin, bool clockwise) {
    const float dir = clockwise ? -1.0f : 1.0f;
    if (method == Image::FillMethod::Radial360) {
        // The tables are indexed unchecked, so origin must be 0 to 3; AddFilled replaces other
        // values before calling.
        static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        return {{0.5f, 0.5f}, kStart[origin], dir, 360.0f};
    }
    // A range [lo, hi]: clockwise sweeps start at hi, counter-clockwise at lo.
    struct Range {
        Vec2 pivot;
        float lo, hi;
    };
    // Radial90 at origin 0 pivots on the lower-left corner over 0 to 90 degrees: clockwise it
    // starts at 90, along the left side, and counter-clockwise at 0, along the bottom.
    static const Range k90[4] = {{{0, 0}, 0, 90}, {{0, 1}, -90, 0}, {{1, 1}, 180, 270}, {{1, 0}, 90, 180}};
    static const Range k180[4] = {
        {{0.5f, 0}, 0, 180}, {{0, 0.5f}, -90, 90}, {{0.5f, 1}, 180, 360}, {{1, 0.5f}, 90, 270}};
    const Range& r = (method == Image::FillMethod::Radial90 ? k90 : k180)[origin];
    return {r.pivot, clockwise ? r.hi : r.lo, dir, r.hi - r.lo};
}

// The filled part of the unit square as a fan around the pivot: the pivot, where
// the sweep starts, the square's corners it passes, where it ends. Fixed room, as
// images fill every frame.
struct RadialPolygon {
    std::array<Vec2, 7> points;
    size_t count = 0;
};

// Example: a clockwise Radial360 from the bottom at amount 0.25 sweeps 90 degrees from -90. It
// starts at (0.5, 0), passes the corner (0, 0) at offset 45, leaves out (1, 0) at offset 315, and
// ends at (0, 0.5): the lower-left quarter.
RadialPolygon RadialFill(const RadialSweep& s, float amount) {
    const float sweep = s.extent * amount;
    RadialPolygon polygon;
    polygon.points[polygon.count++] = s.pivot;
    polygon.points[polygon.count++] = SquareExit(s.pivot, s.start);
    std::array<std::pair<float, Vec2>, 4> corners;
    size_t passed = 0;
    for (Vec2 c : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 d = c - s.pivot;
        // A pivot in a corner has no direction to that corner, and is already the first point.
        if (glm::dot(d, d) < 1e-8f) continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Degrees travelled from the start in the sweep's own direction, so clockwise and
        // counter-clockwise compare alike.
        const float offset = Mathf::Repeat(s.direction * (angle - s.start), 360.0f);
        // A corner at the very start or end is already present as an exit point; the margin keeps
        // rounding from adding it twice.
        if (offset <= 1e-3f || offset >= sweep - 1e-3f) continue;
        // In sweep order, by insertion: four at most.
        size_t at = passed++;
        for (; at > 0 && corners[at - 1].first > offset; --at) corners[at] = corners[at - 1];
        corners[at] = {offset, c};
    }
    for (size_t i = 0; i < passed; ++i) polygon.points[polygon.count++] = corners[i].second;
    polygon.points[polygon.count++] = SquareExit(s.pivot, s.start + s.direction * sweep);
    return polygon;
}

Vec4 SpriteUv(const Sprite* sprite) {
    return sprite ? sprite->uv() : Vec4(0, 0, 1, 1);
}

}  // namespace

Texture* Image::mainTexture() const {
    const Sprite* s = sprite.get();
    return s ? s->texture.get() : nullptr;
}

Vec2 Image::nativeSize() const {
    const Sprite* s = sprite.get();
    if (!s) return Vec2(0.0f);
    if (s->rect.z > 0 && s->rect.w > 0) return {s->rect.z, s->rect.w};
    const Texture* t = s->texture.get();
    return t ? Vec2(static_cast<float>(t->width()), static_cast<float>(t->height())) : Vec2(0.0f);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Vec2 size = nativeSize();
    // Without a sprite or texture the size is 0, and the rectangle keeps its size rather than
    // collapsing.
    if (!rt || size.x <= 0 || size.y <= 0) return;
    rt->SetSizeWithCurrentAnchors(0, size.x);
    rt->SetSizeWithCurrentAnchors(1, size.y);
}

// The rectangle actually covered: the whole rect, or the sprite's shape fitted in
// it and pushed towards the pivot when the aspect is preserved.
Vec4 Image::DrawRect() const {
    const RectTransform* rt = rectTransform();
    Vec4 r = rt ? rt->rect() : Vec4(0.0f);
    const Vec2 native = nativeSize();
    // A missing RectTransform leaves r at zero size and returns here, which is why rt is used
    // unchecked below.
    if (!preserveAspect || native.x <= 0 || native.y <= 0 || r.z <= 0 || r.w <= 0) return r;
    const float spriteAspect = native.x / native.y;
    const Vec2 pivot = rt->pivot;
    // A square sprite in a 200 by 100 rectangle becomes 100 wide. Of the 100 left over, the share
    // pivot.x goes to the left side: 50 at pivot 0.5.
    if (r.z / r.w > spriteAspect) {
        const float w = r.w * spriteAspect;
        r.x += (r.z - w) * pivot.x;
        r.z = w;
    } else {
        const float h = r.z / spriteAspect;
        r.y += (r.w - h) * pivot.y;
        r.w = h;
    }
    return r;
}

void Image::PopulateMesh(UiMesh& mesh) const {
    const Sprite* s = sprite.get();
    const Vec4 uv = SpriteUv(s);
    const Vec4 r = DrawRect();
    if (r.z <= 0 || r.w <= 0) return;
    // Sliced without a sprite or border, and Tiled without a sprite, drop to the plain quad.
    // AddSliced relies on this, as it reads the sprite unchecked.
    switch (type) {
        case Type::Sliced:
            if (s && s->border != Vec4(0.0f)) return AddSliced(mesh, r, uv);
            break;
        case Type::Tiled:
            if (s) return AddTiled(mesh, r, uv);
            break;
        case Type::Filled:
            return AddFilled(mesh, r, uv);
        case Type::Simple:
            break;
    }
    mesh.AddQuad({r.x, r.y}, {r.x + r.z, r.y + r.w}, uv, drawColor());
}

void Image::AddSliced(UiMesh& mesh, const Vec4& r, const Vec4& uv) const {
    const Vec2 native = nativeSize();
    const Vec4 border = sprite->border;  // left, bottom, right, top, in sprite pixels
    const float unitsPerPixel = pixelsPerUnitMultiplier > 0 ? 1.0f / pixelsPerUnitMultiplier : 1.0f;
    Vec4 b = border * unitsPerPixel;
    // Borders wider than the rectangle shrink together, keeping their proportion.
    if (b.x + b.z > r.z && b.x + b.z > 0) {
        // Two borders of 10 in a width of 15 give k = 0.75 and 7.5 each; the middle column then
        // has no width and is skipped below.
        const float k = r.z / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > r.w && b.y + b.w > 0) {
        const float k = r.w / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    const float xs[4] = {r.x, r.x + b.x, r.x + r.z - b.z, r.x + r.z};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.w - b.w, r.y + r.w};
    auto unit = [](float px, float total) { return total > 0 ? px / total : 0.0f; };
    // Texture cuts use the unscaled border, so a shrunk border still shows its whole strip: 10 of
    // 30 pixels cuts at 1/3 whatever its size on screen.
    const float us[4] = {0, unit(border.x, native.x), 1 - unit(border.z, native.x), 1};
    const float vs[4] = {0, unit(border.y, native.y), 1 - unit(border.w, native.y), 1};
    const Color c = drawColor();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const Vec2 lo = UvAt(uv, {us[i], vs[j]}), hi = UvAt(uv, {us[i + 1], vs[j + 1]});
            // The texture rectangle goes in as left, top, right, bottom, hence hi.y before lo.y.
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {lo.x, hi.y, hi.x, lo.y}, c);
        }
}

void Image::AddTiled(UiMesh& mesh, const Vec4& r, const Vec4& uv) const {
    const float unitsPerPixel = pixelsPerUnitMultiplier > 0 ? 1.0f / pixelsPerUnitMultiplier : 1.0f;
    const Vec2 tile = nativeSize() * unitsPerPixel;
    // A step of zero would never move the loops on.
    if (tile.x <= 0 || tile.y <= 0) return;
    const Color c = drawColor();
    int tiles = 0;
    // The margin stops rounding in the running sums from adding a sliver at the far edge. Rows go
    // from the bottom up, so at the cap the upper part stays empty.
    for (float y = r.y; y < r.y + r.w - 1e-4f; y += tile.y)
        for (float x = r.x; x < r.x + r.z - 1e-4f; x += tile.x) {
            if (++tiles > kMaxTiles) return;
            // A width of 160 with tiles of 64 gives 64, 64 and 32, and the last shows half the
            // sprite.
            const float x1 = std::min(x + tile.x, r.x + r.z), y1 = std::min(y + tile.y, r.y + r.w);
            // The last row and column show only the part of the sprite that fits.
            const Vec2 hi = UvAt(uv, {(x1 - x) / tile.x, (y1 - y) / tile.y});
            const Vec2 lo = UvAt(uv, {0, 0});
            mesh.AddQuad({x, y}, {x1, y1}, {lo.x, hi.y, hi.x, lo.y}, c);
        }
}

void Image::AddFilled(UiMesh& mesh, const Vec4& r, const Vec4& uv) const {
    const float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0.0f) return;
    const bool linear = fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical;
    const int origins = linear ? 2 : 4;
    int origin = fillOrigin;
    // An origin that suits one method may not suit another: 3 works for a radial fill, but a
    // linear one has two sides and falls back to 0.
    if (origin < 0 || origin >= origins) {
        if (!warnedOrigin_)
            Debug::LogWarning("Image:: fillOrigin " + std::to_string(fillOrigin) + " of '" + objectName() +
                              "' does not exist for its fill method (0 to " + std::to_string(origins - 1) +
                              "); filling from 0.");
        warnedOrigin_ = true;
        origin = 0;
    }
    const Color c = drawColor();
    // One point gives both position and texture coordinate, so a fill cuts the sprite off instead
    // of squeezing it.
    auto at = [&](Vec2 unit) {
        return UiVertex{{r.x + unit.x * r.z, r.y + unit.y * r.w}, UvAt(uv, unit), c};
    };
    auto band = [&](Vec2 lo, Vec2 hi) {
        const UiVertex a = at(lo), b = at({lo.x, hi.y}), d = at(hi), e = at({hi.x, lo.y});
        mesh.AddTriangle(a, b, d);
        mesh.AddTriangle(d, e, a);
    };
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // Origin 1 holds the band to the far side: amount 0.25 covers x from 0.75 to 1.
            if (origin == 1)
                band({1 - amount, 0}, {1, 1});
            else
                band({0, 0}, {amount, 1});
            return;
        case FillMethod::Vertical:
            if (origin == 1)
                band({0, 1 - amount}, {1, 1});
            else
                band({0, 0}, {1, amount});
            return;
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360: {
            const RadialPolygon polygon = RadialFill(SweepFor(fillMethod, origin, fillClockwise), amount);
            std::array<UiVertex, 7> fan;
            for (size_t i = 0; i < polygon.count; ++i) fan[i] = at(polygon.points[i]);
            mesh.AddFan(std::span(fan.data(), polygon.count));
            return;
        }
    }
}

using ImageType = Image::Type;
using FillMethod = Image::FillMethod;
// These numbers follow the order of the enumerators in the header, so the two must change
// together.
VELMOOR_ENUM(ImageType, {"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3});
VELMOOR_ENUM(FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3},
             {"Radial360", 4});
VELMOOR_COMPONENT(Image, Graphic) {
    type.Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

}  // namespace platform
