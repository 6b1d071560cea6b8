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
    const float bottom = uvRect.y, top = uvRect.y + uvRect.w;
    // The draw list's v counts rows from the texture's first row.
    const Texture* t = texture.get();
    const bool firstRowIsBottom = t && t->isRenderTarget;
    const float vTop = firstRowIsBottom ? top : 1.0f - top;
    const float vBottom = firstRowIsBottom ? bottom : 1.0f - bottom;
    mesh.AddQuad({r.x, r.y}, {r.x + r.z, r.y + r.w}, {uvRect.x, vTop, uvRect.x + uvRect.z, vBottom}, drawColor());
}

VELMOOR_COMPONENT(RawImage, Graphic) {
    type.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

}  // namespace platform
