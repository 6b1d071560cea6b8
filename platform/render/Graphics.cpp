#include "platform/render/Graphics.h"

#include "platform/core/Log.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"

#include <string>

namespace platform {

namespace {
RenderBackend* Backend() {
    RenderSystem* system = RenderSystem::Current();
    return system ? system->backend() : nullptr;
}

// Only render targets live on the GPU as something to draw into; a picture loaded
// or made on the CPU is refused rather than the drawing landing on the screen.
bool IsDrawable(Texture* target, const char* call) {
    if (target->isRenderTarget) return true;
    Debug::LogError(std::string("Graphics::") + call + ":: the texture '" + target->path() +
                    "' is not a render texture.");
    return false;
}
}  // namespace

void Graphics::Blit(Texture* source, Texture* destination, Material* material) {
    if (destination && !IsDrawable(destination, "Blit")) return;
    if (RenderBackend* b = Backend()) b->Blit(source, destination, material);
}

void Graphics::Clear(Texture* target, const Color& color) {
    if (!target || !IsDrawable(target, "Clear")) return;
    if (RenderBackend* b = Backend()) b->Clear(target, color);
}

void Graphics::DrawTexture(Texture* target, const Vec4& rect, Texture* texture, Material* material,
                           float rotationDegrees) {
    if (!target || !IsDrawable(target, "DrawTexture")) return;
    if (RenderBackend* b = Backend()) b->DrawTexture(target, rect, texture, material, rotationDegrees);
}

}  // namespace platform
