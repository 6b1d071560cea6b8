#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle.
//
// Anchors (0..1 of the parent's size) fix the corners of the area the rectangle
// hangs from; `sizeDelta` is the size beyond that area and `anchoredPosition` the
// pivot's offset from the anchor point (the anchors blended by the pivot). Units are
// canvas units: screen pixels divided by the canvas's scale factor.
//
// Position, rotation and scale live on the object's Transform as usual: the
// rectangle writes the local x/y it works out into the Transform, and a Transform
// moved by code (transform()->SetPosition(...)) is taken back into
// `anchoredPosition` at the next layout, so both ways of moving an element work.
// Rotation and scale are the Transform's own (localRotation, localScale).

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    // Setters that also move the Transform at once (writing the fields directly
    // takes effect at the next layout).
    void SetAnchoredPosition(Vec2 p);
    void SetSizeDelta(Vec2 s);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 p);
    // Sets sizeDelta so the rectangle gets this size along one axis (0 = x, 1 = y).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Size in canvas units.
    Vec2 size() const;
    // x, y (lower-left corner relative to the pivot), width, height, in local units.
    Vec4 rect() const;
    // Corners in world space (screen pixels for an overlay canvas): lower-left,
    // upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 corners[4]) const;
    // World-space centre of the rectangle.
    Vec3 worldCenter() const;
    // The screen point on the rectangle's plane in local units (relative to the
    // pivot); false when the rectangle is seen edge-on or has no area to invert.
    bool ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // Brings the Transform and `anchoredPosition` in line (see the top of the file).
    // The UI calls it, parents first, before it draws or hit-tests.
    void Sync();

    RectTransform* parentRect() const;

private:
    Vec2 AnchorReference() const;
    bool DrivenByCanvas() const;
    void WriteTransform();

    bool synced_ = false;
    Vec2 lastAnchored_{0.0f};
    Vec2 lastLocal_{0.0f};
};

}  // namespace platform
