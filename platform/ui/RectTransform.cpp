/*
 * Works out a UI rectangle from its parent's and keeps the Transform's local x/y in step with it.
 * Sizes are computed on demand by walking up the parents, while positions are written to the
 * Transform by WriteTransform. That method also remembers what it wrote, and Sync compares against
 * this memory to tell a Transform moved by other code from a changed field. The corner and
 * hit-test queries read the Transform's matrix, so they need Sync to have run first.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Canvas.h"

#include <cmath>

namespace platform {

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    // Only the direct parent counts: if it has no RectTransform, the search does not go further
    // up.
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    if (!parent || DrivenByCanvas()) return sizeDelta;
    // With a parent 200 wide, anchors 0 to 1 and a sizeDelta of -20, the width is 180.
    return (anchorMax - anchorMin) * parent->size() + sizeDelta;
}

Vec4 RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// The point of the parent's rectangle the pivot hangs from when anchoredPosition
// is zero, in the parent's local units.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vec2(0.0f);
    const Vec4 pr = parent->rect();
    const Vec2 origin(pr.x, pr.y), extent(pr.z, pr.w);
    const Vec2 lo = origin + extent * anchorMin;
    const Vec2 hi = origin + extent * anchorMax;
    // For a parent spanning x -100 to 100 and anchors 0.25 to 0.75, lo is -50 and hi is 50; a
    // pivot of 0 gives -50.
    return lo + (hi - lo) * pivot;
}

bool RectTransform::DrivenByCanvas() const {
    const Canvas* canvas = gameObject()->GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas();
}

void RectTransform::WriteTransform() {
    const Vec3 local = transform()->localPosition();
    const Vec2 target = AnchorReference() + anchoredPosition;
    if (local.x != target.x || local.y != target.y) transform()->SetLocalPosition(Vec3(target, local.z));
    // Without this record the next Sync would take the write above for a move made by other code.
    lastAnchored_ = anchoredPosition;
    lastLocal_ = target;
    synced_ = true;
}

void RectTransform::Sync() {
    if (DrivenByCanvas()) return;
    const Vec3 local = transform()->localPosition();
    const Vec2 now(local.x, local.y);
    // Whoever changed last wins: the field, then the Transform, else the layout
    // (a parent that changed size moves the anchor point).
    if (synced_ && anchoredPosition == lastAnchored_ && now != lastLocal_) {
        anchoredPosition = now - AnchorReference();
        lastAnchored_ = anchoredPosition;
        lastLocal_ = now;
        return;
    }
    WriteTransform();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    anchoredPosition = p;
    if (!DrivenByCanvas()) WriteTransform();
}

void RectTransform::SetSizeDelta(Vec2 s) {
    // The pivot's place does not depend on the rectangle's own size, so there is nothing to write
    // to the Transform.
    sizeDelta = s;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Takes in a pending Transform move against the old anchors; otherwise WriteTransform below
    // would overwrite it.
    Sync();
    anchorMin = min;
    anchorMax = max;
    if (!DrivenByCanvas()) WriteTransform();
}

void RectTransform::SetPivot(Vec2 p) {
    Sync();
    pivot = p;
    if (!DrivenByCanvas()) WriteTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float newSize) {
    const RectTransform* parent = parentRect();
    const int i = axis == 0 ? 0 : 1;
    const float parentSize = parent ? parent->size()[i] : 0.0f;
    // The inverse of size(): a parent 200 wide with anchors 0.25 to 0.75 already gives 100, so a
    // newSize of 150 stores 50.
    sizeDelta[i] = newSize - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    const Vec4 r = rect();
    const Mat4& m = transform()->localToWorldMatrix();
    const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.w}, {r.x + r.z, r.y + r.w}, {r.x + r.z, r.y}};
    for (int i = 0; i < 4; ++i) corners[i] = Vec3(m * Vec4(local[i], 0.0f, 1.0f));
}

Vec3 RectTransform::worldCenter() const {
    const Vec4 r = rect();
    return Vec3(transform()->localToWorldMatrix() * Vec4(r.x + r.z * 0.5f, r.y + r.w * 0.5f, 0.0f, 1.0f));
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const {
    // An overlay canvas looks along +z, so only the x/y of the local axes matter:
    // solve origin + u * xAxis + v * yAxis = point in the screen plane. Tilted and
    // turned elements hit-test where they are drawn.
    const Mat4& m = transform()->localToWorldMatrix();
    const Vec2 origin(m[3]), xAxis(m[0]), yAxis(m[1]);
    const float det = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(det) < 1e-12f) return false;
    const Vec2 d = screenPoint - origin;
    // Cramer's rule; with both axes scaled by 2, det is 4 and a d of (10, 6) gives (5, 3). A
    // mirrored element has a negative det and still solves.
    local = Vec2((d.x * yAxis.y - d.y * yAxis.x) / det, (xAxis.x * d.y - xAxis.y * d.x) / det);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    Vec2 p;
    if (!ScreenPointToLocalPoint(screenPoint, p)) return false;
    const Vec4 r = rect();
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.z && p.y <= r.y + r.w;
}

VELMOOR_COMPONENT(RectTransform, Component) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace platform
