/*
 * Turns a mask's rectangle into the axis-aligned screen box around its four world corners.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

Vec4 RectMask2D::screenRect() const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return {0, 0, 0, 0};
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    Vec2 lo(corners[0]), hi(corners[0]);
    // All four corners are compared because rotation can make any of them the extreme one.
    for (const Vec3& c : corners) {
        lo = glm::min(lo, Vec2(c));
        hi = glm::max(hi, Vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

VELMOOR_COMPONENT(RectMask2D, Behaviour) {}

}  // namespace platform
