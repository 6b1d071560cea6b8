/*
 * Draws a string in the world by rasterising it into a texture and stretching a private quad to
 * match. Awake finds or adds the mesh filter and renderer, creates the quad and material, then
 * runs the first Refresh; LateUpdate repeats Refresh each frame. Refresh compares before it
 * writes, so a frame without changes touches neither mesh nor material.
 */
#include "platform/ui/TextMesh.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

namespace platform {

TextMesh::TextMesh() = default;
TextMesh::~TextMesh() = default;

void TextMesh::Awake() {
    filter_ = GetComponent<MeshFilter>();
    if (!filter_) filter_ = gameObject()->AddComponent<MeshFilter>();
    renderer_ = GetComponent<MeshRenderer>();
    if (!renderer_) renderer_ = gameObject()->AddComponent<MeshRenderer>();
    quad_ = Mesh::MakeQuad();
    quad_->SetName("World text");
    material_ = std::make_unique<Material>(Shader::Find("Unlit/Transparent"));
    material_->SetName("World text");
    Refresh();
}

void TextMesh::LateUpdate() {
    Refresh();
}

void TextMesh::Refresh() {
    // Only these two are checked: quad_ and material_ are used unchecked below, so Awake has to
    // create them before its Refresh call.
    if (!filter_ || !renderer_) return;
    settings_.font = font;  // the same name again reuses its storage
    settings_.style = fontStyle;
    settings_.fontSize = fontSize;
    settings_.alignX = 0.5f;
    const bool drawable = raster_.Update(text, settings_);
    // pixelScale stays at 1 here, so the raster size is in font pixels: 200 pixels at 0.005 make 1
    // metre. With nothing to draw the quad shrinks to a point, which hides the old texture.
    const Vec2 size = drawable ? raster_.size() * characterSize : Vec2(0.0f);
    if (drawable && material_->mainTexture() != raster_.texture())
        material_->SetMainTexture(raster_.texture());
    if (material_->color() != color) material_->SetColor(color);
    if (renderer_->sharedMaterial() != material_.get()) renderer_->SetSharedMaterial(material_.get());
    if (size == size_ && filter_->mesh.get() == quad_.get()) return;
    // The unit quad's corners are at +-0.5, in the order MakeQuad wrote them.
    const Vec3 corners[] = {
        {-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}};
    // Scales from the fixed corners, not from the current vertices, so repeated size changes do
    // not build up.
    for (size_t i = 0; i < quad_->vertices.size(); ++i)
        quad_->vertices[i] = corners[i] * Vec3(size.x, size.y, 1.0f);
    quad_->MarkChanged();
    size_ = size;
    filter_->mesh = quad_.get();
}

VELMOOR_COMPONENT(TextMesh, Behaviour) {
    type.Field("text", &TextMesh::text)
        .Field("font", &TextMesh::font)
        .Field("fontStyle", &TextMesh::fontStyle)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("color", &TextMesh::color);
}

}  // namespace platform
