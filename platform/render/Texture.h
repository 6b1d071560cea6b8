#pragma once
// Pictures: CPU-side RGBA pixels that the renderer uploads when their version
// changes, and sprites (a rectangle of a texture). Render textures are textures a
// camera draws into; their pixels live on the GPU only.
// Picture files (.png, .jpg, .bmp, .tga) load as texture assets by content path
// ("textures/wallpaper.png"), from content/ or the generated folder.

#include "platform/core/Asset.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture : public Asset {
public:
    Texture() = default;
    Texture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA8, row 0 at the top; call MarkChanged after writing.
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // New size with cleared pixels (render targets only change size).
    void Resize(int width, int height);
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    void Fill(const Color& c);
    void MarkChanged() { ++version_; }

    // Replaces the pixels with a decoded PNG/JPEG/BMP/TGA picture; on failure the
    // texture is left as it was and `error` says why.
    bool LoadImage(const uint8_t* data, size_t size, std::string* error = nullptr);
    // The pixels as a PNG file; false (with `error`) when it cannot be written.
    bool SavePng(const std::string& file, std::string* error = nullptr) const;
    uint64_t version() const { return version_; }

    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Repeat;
    // A render target: cameras draw into it and its pixels stay on the GPU.
    bool isRenderTarget = false;

    // The renderer's GPU copy (opaque to everyone else).
    struct GpuSlot {
        virtual ~GpuSlot() = default;
    };
    mutable std::unique_ptr<GpuSlot> gpu;

    // A texture made by code, held by the asset database under `name`.
    static Texture* Create(const std::string& name, int width, int height);
    static Texture* CreateRenderTarget(const std::string& name, int width, int height);
    // A render target owned by the caller (not held by the asset database).
    static std::unique_ptr<Texture> NewRenderTarget(int width, int height);
    // A 1x1 white texture (plain colours).
    static Texture* White();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

class Sprite : public Asset {
public:
    Ref<Texture> texture;
    Vec4 rect{0, 0, 0, 0};  // x, y, width, height in texture pixels; 0 size = whole texture
    Vec2 pivot{0.5f, 0.5f};
    Vec4 border{0, 0, 0, 0};  // left, bottom, right, top, for sliced drawing

    // Texture coordinates (u0, v0, u1, v1) with v growing downwards from row 0.
    Vec4 uv() const;
};

}  // namespace platform
