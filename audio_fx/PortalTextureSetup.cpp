#include "audio_fx/PortalTextureSetup.h"

#include "platform/core/Reflection.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

void PortalTextureSetup::GiveTexture(platform::Camera* camera, platform::Material* material,
                                     std::unique_ptr<platform::Texture>& own) {
    if (!camera) return;
    // The picture it drew into before is let go (freed if it was ours). Render
    // targets carry a depth buffer of their own.
    own = platform::Texture::NewRenderTarget(platform::Screen::width(), platform::Screen::height());
    camera->targetTexture = own.get();
    if (material) material->SetMainTexture(own.get());
}

void PortalTextureSetup::Start() {
    GiveTexture(cameraA.get(), cameraMatA.get(), textureA_);
    GiveTexture(cameraB.get(), cameraMatB.get(), textureB_);
}

VELMOOR_COMPONENT(PortalTextureSetup, platform::Behaviour) {
    type.Field("cameraA", &PortalTextureSetup::cameraA)
        .Field("cameraB", &PortalTextureSetup::cameraB)
        .Field("cameraMatA", &PortalTextureSetup::cameraMatA)
        .Field("cameraMatB", &PortalTextureSetup::cameraMatB);
}
