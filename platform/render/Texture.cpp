/*
 * Keeps RGBA8 pixels on the CPU, four bytes each, and counts changes in version_ so the renderer
 * can tell when its copy is stale. Resize and LoadImage set the size and the buffer together,
 * which the pixel accessors rely on. Render targets have an empty buffer, so reads, writes and
 * saving treat them as having no pixels. Picture files reach LoadImage through a loader registered
 * for their extension, and sprites turn a pixel rectangle into texture coordinates.
 */
#include "platform/render/Texture.h"

#include "platform/core/Reflection.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {

Texture::Texture(int width, int height) {
    Resize(width, height);
}

// Negative sizes become 0. A 3x2 texture gets 3 * 2 * 4 = 24 zero bytes, which read as transparent
// black; the old picture is not kept.
void Texture::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    if (isRenderTarget)
        pixels_.clear();
    else
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    MarkChanged();
}

// Leaves version_ alone, so a caller writing single pixels calls MarkChanged once after the last
// one, as Fill does.
void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    // Byte offset of the pixel: in a texture 10 wide, (3, 2) starts at (2 * 10 + 3) * 4 = 92.
    uint8_t* p =
        &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    // Adding 0.5 rounds to nearest instead of down: 0.5 becomes 128, not 127. The clamp comes
    // first, so 1.2 is stored as 255 and cannot wrap round.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    p[0] = byte(c.r);
    p[1] = byte(c.g);
    p[2] = byte(c.b);
    p[3] = byte(c.a);
}

// Colours come back in steps of 1/255, so a 0.5 written by SetPixel reads as 128 / 255, about
// 0.502.
Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return Color::clear();
    const uint8_t* p =
        &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::Fill(const Color& c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
    MarkChanged();
}

bool Texture::LoadImage(const uint8_t* data, size_t size, std::string* error) {
    int w = 0, h = 0, channels = 0;
    // stb_image takes the length as an int, hence the upper bound. The final 4 forces RGBA output
    // whatever the file holds, so `channels` plays no part in the buffer size.
    stbi_uc* decoded = size > 0 && size <= static_cast<size_t>(INT32_MAX)
                           ? stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4)
                           : nullptr;
    if (!decoded) {
        if (error)
            *error = std::string("not a picture stb_image can read (") +
                     (stbi_failure_reason() ? stbi_failure_reason() : "empty") + ")";
        return false;
    }
    // Members change only from here on, after decoding has succeeded. Clearing the flag turns a
    // render target into an ordinary texture with CPU pixels.
    isRenderTarget = false;
    width_ = w;
    height_ = h;
    pixels_.assign(decoded, decoded + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(decoded);
    MarkChanged();
    return true;
}

bool Texture::SavePng(const std::string& file, std::string* error) const {
    // The size test also covers a buffer that was changed through pixels(), since the PNG writer
    // reads height_ rows of width_ * 4 bytes.
    if (width_ <= 0 || height_ <= 0 ||
        pixels_.size() < static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
        if (error) *error = "the texture has no pixels to write";
        return false;
    }
    if (!stbi_write_png(file.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
        if (error) *error = "cannot write " + file;
        return false;
    }
    return true;
}

std::unique_ptr<Texture> Texture::NewRenderTarget(int width, int height) {
    auto t = std::make_unique<Texture>();
    // Set before Resize, which would otherwise allocate CPU pixels.
    t->isRenderTarget = true;
    t->Resize(width, height);
    return t;
}

Texture* Texture::Create(const std::string& name, int width, int height) {
    return static_cast<Texture*>(AssetDatabase::Add(name, std::make_unique<Texture>(width, height)));
}

Texture* Texture::CreateRenderTarget(const std::string& name, int width, int height) {
    return static_cast<Texture*>(AssetDatabase::Add(name, NewRenderTarget(width, height)));
}

Texture* Texture::White() {
    if (auto* t = dynamic_cast<Texture*>(AssetDatabase::Find("builtin/White"))) return t;
    Texture* t = Create("builtin/White", 1, 1);
    t->Fill(Color::white());
    return t;
}

// A rectangle at (16, 0) of 32x32 in a 64x64 texture gives (0.25, 0, 0.75, 0.5). Without a texture
// or a positive size it falls back to the whole texture, which also avoids dividing by zero.
Vec4 Sprite::uv() const {
    const Texture* t = texture.get();
    if (!t || t->width() == 0 || t->height() == 0 || rect.z <= 0 || rect.w <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

namespace {
std::unique_ptr<Asset> LoadPictureFile(const std::string&, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file + ": the file cannot be read");
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_unique<Texture>();
    std::string error;
    if (!texture->LoadImage(bytes.data(), bytes.size(), &error)) throw DataError(file + ": " + error);
    return texture;
}

// The constant exists for its initialiser, which registers the loaders during static
// initialisation.
[[maybe_unused]] const bool pictureLoadersRegistered = [] {
    for (const char* ext : {".png", ".jpg", ".jpeg", ".bmp", ".tga"})
        AssetDatabase::RegisterLoader(ext, LoadPictureFile);
    return true;
}();
}  // namespace

VELMOOR_ASSET(Texture, Asset) {}
VELMOOR_ASSET(Sprite, Asset) {
    type.Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("border", &Sprite::border);
}

}  // namespace platform
