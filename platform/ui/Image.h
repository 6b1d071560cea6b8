#pragma once
// A sprite (or plain colour) in a UI rectangle.
//   Simple  the sprite stretched over the rectangle (or fitted, with preserveAspect)
//   Sliced  nine-slice: the sprite's borders keep their size, the middle stretches
//   Tiled   the sprite repeated at its own size from the lower-left corner
//   Filled  part of the sprite, `fillAmount` 0..1 of it, cut by `fillMethod`:
//     Horizontal (fillOrigin 0 left, 1 right), Vertical (0 bottom, 1 top),
//     Radial90 around a corner (0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right),
//     Radial180 around an edge's middle (0 bottom, 1 left, 2 top, 3 right),
//     Radial360 around the centre, starting at (0 bottom, 1 right, 2 top, 3 left);
//     radial fills sweep clockwise unless `fillClockwise` is off. Angles are taken
//     in the sprite's own square, so 0.125 of a Radial360 always reaches a corner.

#include "platform/core/Object.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Ref<Sprite> sprite;  // none: plain colour
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;  // sliced: draw the middle
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;  // clamped to 0..1 when drawn
    bool fillClockwise = true;
    int fillOrigin = 0;
    // Sliced borders and tiles are the sprite's pixels divided by this.
    float pixelsPerUnitMultiplier = 1.0f;

    Texture* mainTexture() const override;
    void PopulateMesh(UiMesh& mesh) const override;

    // The sprite's size in pixels (0 without a sprite).
    Vec2 nativeSize() const;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();

private:
    Vec4 DrawRect() const;
    void AddSliced(UiMesh& mesh, const Vec4& r, const Vec4& uv) const;
    void AddTiled(UiMesh& mesh, const Vec4& r, const Vec4& uv) const;
    void AddFilled(UiMesh& mesh, const Vec4& r, const Vec4& uv) const;
    mutable bool warnedOrigin_ = false;  // a bad fillOrigin is reported once
};

}  // namespace platform
