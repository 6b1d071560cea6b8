#pragma once
// Any texture in a UI rectangle, including render textures a camera draws into
// (the map). `uvRect` (x, y, width, height) picks the part shown, in picture
// space: (0, 0) is the picture's lower-left corner and (1, 1) its upper-right.
// Render textures keep row 0 at the top like loaded pictures (the renderer draws
// into them that way), so both show upright.

#include "platform/core/Object.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace platform {

class RawImage : public Graphic {
public:
    Ref<Texture> texture;  // none: plain colour
    Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    Texture* mainTexture() const override { return texture.get(); }
    void PopulateMesh(UiMesh& mesh) const override;
};

}  // namespace platform
