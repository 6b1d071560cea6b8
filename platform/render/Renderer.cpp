/*
 * Keeps the list of awake renderers, which RenderSystem copies before drawing, and manages each
 * renderer's first material, either shared with other users or cloned for this renderer alone.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<Renderer*>& AwakeRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

const std::vector<Renderer*>& Renderer::allRenderers() {
    return AwakeRenderers();
}

void Renderer::Awake() {
    AwakeRenderers().push_back(this);
}

void Renderer::OnDestroy() {
    std::erase(AwakeRenderers(), this);
}

const Mesh* Renderer::DrawnMesh(const Camera&, Mat4&) {
    return nullptr;
}

Material* Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get();
}

void Renderer::SetSharedMaterial(Material* m) {
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back(m);
    else
        sharedMaterials.front() = m;
    // Whatever is set here counts as shared, so the next material() call clones it. That is why
    // material() raises the flag only after calling this method; the other order would lose it.
    hasOwnMaterial_ = false;
}

Material* Renderer::material() {
    Material* shared = sharedMaterial();
    if (hasOwnMaterial_ && shared) return shared;
    Material* own = shared ? shared->Clone() : Material::Create(Shader::Find("Standard"));
    SetSharedMaterial(own);
    hasOwnMaterial_ = true;
    return own;
}

VELMOOR_COMPONENT(Renderer, Behaviour) {
    type.Field("materials", &Renderer::sharedMaterials);
}

}  // namespace platform
