/*
 * Turns the rectangle of a RectTransform into one textured quad, flipping uvRect from picture
 * space to the draw list's top-down rows.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

namespace platform {

void RawImage::PopulateMesh(UiMesh& mesh) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Vec4 r = rt->rect();
    if (r.z <= 0 || r.w <= 0) return;
    // The draw list's v counts rows down from the picture's top.
    const float vTop = 1.0f - (uvRect.y + uvRect.w), vBottom = 1.0f - uvRect.y;
    // A uvRect of y 0 and height 0.25 gives vTop 0.75 and vBottom 1, the picture's lowest quarter.
    mesh.AddQuad({r.x, r.y}, {r.x + r.z, r.y + r.w}, {uvRect.x, vTop, uvRect.x + uvRect.z, vBottom},
                 drawColor());
}

VELMOOR_COMPONENT(RawImage, Graphic) {
    type.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

}  // namespace platform
