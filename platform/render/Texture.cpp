#include "platform/render/Texture.h"

#include <algorithm>

namespace platform {

Texture::Texture(int width, int height) { Resize(width, height); }

void Texture::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    MarkChanged();
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    p[0] = byte(c.r);
    p[1] = byte(c.g);
    p[2] = byte(c.b);
    p[3] = byte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::Fill(const Color& c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
    MarkChanged();
}

Texture* Texture::Create(const std::string& name, int width, int height) {
    return static_cast<Texture*>(AssetDatabase::Add(name, std::make_unique<Texture>(width, height)));
}

Texture* Texture::CreateRenderTarget(const std::string& name, int width, int height) {
    auto t = std::make_unique<Texture>();
    t->width_ = width;
    t->height_ = height;
    t->isRenderTarget = true;
    return static_cast<Texture*>(AssetDatabase::Add(name, std::move(t)));
}

Texture* Texture::White() {
    if (auto* t = dynamic_cast<Texture*>(AssetDatabase::Find("builtin/White"))) return t;
    Texture* t = Create("builtin/White", 1, 1);
    t->Fill(Color::white());
    return t;
}

Vec4 Sprite::uv() const {
    const Texture* t = texture.get();
    if (!t || t->width() == 0 || t->height() == 0 || rect.z <= 0 || rect.w <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

VELMOOR_ASSET(Texture, Asset) {}
VELMOOR_ASSET(Sprite, Asset) {
    type.Field("texture", &Sprite::texture).Field("rect", &Sprite::rect).Field("pivot", &Sprite::pivot)
        .Field("border", &Sprite::border);
}

}  // namespace platform
