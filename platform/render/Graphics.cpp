#include "platform/render/Graphics.h"

#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"

namespace platform {

namespace {
RenderBackend* Backend() {
    RenderSystem* system = RenderSystem::Current();
    return system ? system->backend() : nullptr;
}
}  // namespace

void Graphics::Blit(Texture* source, Texture* destination, Material* material) {
    if (RenderBackend* b = Backend()) b->Blit(source, destination, material);
}

void Graphics::Clear(Texture* target, const Color& color) {
    if (!target) return;
    if (RenderBackend* b = Backend()) b->Clear(target, color);
}

void Graphics::DrawTexture(Texture* target, const Vec4& rect, Texture* texture, Material* material,
                           float rotationDegrees) {
    if (!target) return;
    if (RenderBackend* b = Backend()) b->DrawTexture(target, rect, texture, material, rotationDegrees);
}

}  // namespace platform
