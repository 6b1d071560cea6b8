#pragma once
// Draws the map screen's picture into a render texture: the level's map, the icons
// under the fog, the fog, then the player and important icons above it. Redrawn a
// few times a second while the map screen is shown.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <memory>
#include <vector>

namespace platform {
class RawImage;
class RectTransform;
}  // namespace platform

class FogRenderer;
class MapIcon;
class MapViewer;

class MapRenderer : public platform::Behaviour {
public:
    platform::Ref<platform::Material> material;  // draws the map picture
    int render_texture_size = 4096;
    bool multi_resolution = true;
    float refresh_rate = 0.2f;       // seconds between redraws
    float refresh_rate_icon = 0.5f;  // seconds between refreshes of the icons near the view
    float icon_scale = 1.0f;
    bool show_player = true;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void InitRenderer();
    void InitAndRender();
    void RenderMap();
    // The visible icons near the view, by priority.
    void RefreshActiveIcons();
    platform::Texture* GetTexture() const;
    platform::Vec2i GetTextureSize() const;
    bool IsRendered() const;

private:
    // Draws the active icons of one pass: the important ones or the others.
    void DrawIcons(bool important);

    std::unique_ptr<platform::Texture> render_texture_;
    platform::Ref<MapViewer> viewer_;
    platform::Ref<FogRenderer> fog_;
    platform::Ref<platform::RawImage> image_;
    platform::Ref<platform::RectTransform> rect_, rect_child_;
    platform::Ref<platform::RawImage> image_child_;  // the multi-resolution image, in place of image_
    platform::Vec2i texture_size_{0, 0};
    float aspect_ratio_ = 1.0f;
    float update_timer_ = 99.0f;
    float icon_update_timer_ = 99.0f;
    bool inited_ = false;
    bool rendered_ = false;
    std::vector<MapIcon*> active_icons_;
};
