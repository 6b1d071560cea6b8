#pragma once
// The pictures of a portal pair: each portal camera draws into a texture of the
// screen's size, which the matching portal surface's material shows. Made once, on
// the first frame; the textures live as long as this component.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>

namespace platform {
class Camera;
class Material;
class Texture;
}  // namespace platform

class PortalTextureSetup : public platform::Behaviour {
public:
    platform::Ref<platform::Camera> cameraA, cameraB;
    platform::Ref<platform::Material> cameraMatA, cameraMatB;

    void Start() override;

private:
    void GiveTexture(platform::Camera* camera, platform::Material* material,
                     std::unique_ptr<platform::Texture>& own);

    std::unique_ptr<platform::Texture> textureA_, textureB_;
};
