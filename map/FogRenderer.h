#pragma once
// Draws the fog of war into a render texture: the fog colour everywhere, with a
// soft hole around every revealed point. The map renderer on the same object lays
// it over the map picture.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <memory>

class MapViewer;

class FogRenderer : public platform::Behaviour {
public:
    platform::Ref<platform::Material> bg_material;  // fills the texture before the holes (unset: none)
    platform::Ref<platform::Material>
        fog_material;  // turns each quad into a soft hole (unset: the built-in one)
    platform::Color fog_color{0.0f, 0.0f, 0.0f, 1.0f};
    int render_texture_size = 1024;
    // Draws only the part of the map around the view, finer as the view zooms in.
    bool multi_resolution = true;
    platform::Ref<MapViewer> viewer;

    void Awake() override;
    void OnDestroy() override;

    // A texture shaped like the map picture, `size` pixels along its longer side.
    static platform::Vec2i SizeForAspect(int size, float aspect);
    // Width over height; 1 for an empty picture.
    static float PictureAspect(const platform::Texture& picture);

    void InitRenderer();
    void InitAndRender();
    void RenderFog();
    platform::Texture* GetTexture() const;
    platform::Vec2i GetTextureSize() const;
    bool IsRendered() const;

private:
    std::unique_ptr<platform::Texture> render_texture_;
    std::unique_ptr<platform::Material> fog_mat_, bg_mat_;  // copies in the fog colour
    platform::Vec2i texture_size_{0, 0};
    float aspect_ratio_ = 1.0f;
    bool inited_ = false;
    bool rendered_ = false;
};
