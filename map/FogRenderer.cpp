/*
 * Paints the fog colour into a texture this component owns, then draws one quad per revealed point
 * of the current scene. InitRenderer sizes the texture after the map picture and copies the
 * materials; RenderFog does nothing until that has succeeded. InitAndRender joins the two and
 * tries the setup again on each call until the level settings are ready. With multi_resolution on,
 * the viewer's scale and position decide which part of the map the texture covers.
 */
#include "map/FogRenderer.h"

#include "map/MapData.h"
#include "map/MapLevelSettings.h"
#include "map/MapManager.h"
#include "map/MapSceneData.h"
#include "map/MapTool.h"
#include "map/MapViewer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/render/Graphics.h"

using platform::Vec2;
using platform::Vec4;

namespace {
// Works on a copy so that the tint does not reach the shared source material. A null source gives
// null, which RenderFog takes as no background pass.
std::unique_ptr<platform::Material> CopyWithColor(const platform::Material* source,
                                                  const platform::Color& color) {
    if (!source) return nullptr;
    auto copy = std::make_unique<platform::Material>(source->shader.get());
    copy->properties = source->properties;
    copy->SetColor("_Color", color);
    return copy;
}
}  // namespace

// For size 1024, an aspect of 2 gives 1024 by 512 and an aspect of 0.5 gives 512 by 1024.
platform::Vec2i FogRenderer::SizeForAspect(int size, float aspect) {
    if (aspect > 1.0f) return {size, platform::Mathf::RoundToInt(static_cast<float>(size) / aspect)};
    return {platform::Mathf::RoundToInt(aspect * static_cast<float>(size)), size};
}

float FogRenderer::PictureAspect(const platform::Texture& picture) {
    return picture.height() > 0 ? static_cast<float>(picture.width()) / static_cast<float>(picture.height())
                                : 1.0f;
}

void FogRenderer::Awake() {
    if (!viewer) viewer = gameObject()->GetComponentInParent<MapViewer>();
}

void FogRenderer::OnDestroy() {
    render_texture_.reset();
}

void FogRenderer::InitRenderer() {
    const MapLevelSettings* settings = MapLevelSettings::Get();
    // Leaving before inited_ is set lets a later InitAndRender try again.
    if (!settings || !settings->IsValid() || !settings->map) return;
    aspect_ratio_ = PictureAspect(*settings->map);
    texture_size_ = SizeForAspect(render_texture_size, aspect_ratio_);
    render_texture_ = platform::Texture::NewRenderTarget(texture_size_.x, texture_size_.y);
    bg_mat_ = CopyWithColor(bg_material.get(), fog_color);
    if (fog_material) {
        fog_mat_ = CopyWithColor(fog_material.get(), fog_color);
    } else {
        // This material may end with the block, since the copy takes over its shader and
        // properties.
        const platform::Material soft_hole(platform::Shader::Find("Map/FogHole"));
        fog_mat_ = CopyWithColor(&soft_hole, fog_color);
    }
    inited_ = true;
}

void FogRenderer::InitAndRender() {
    if (!inited_) InitRenderer();
    RenderFog();
}

void FogRenderer::RenderFog() {
    const MapLevelSettings* settings = MapLevelSettings::Get();
    const MapManager* manager = MapManager::Get();
    if (!inited_ || !settings || !settings->IsValid() || !settings->data->fog || !manager) return;
    const MapSceneData* scene = manager->GetMapSceneData();
    if (!scene) return;

    float factor = 1.0f;
    Vec2 offset(0.0f);
    if (multi_resolution) {
        if (viewer) factor = viewer->GetFactorScale();
        const Vec2 pos = viewer ? viewer->GetCurrentPos() : Vec2(0.0f);
        // The offset uses the full scale and the points use half of it, which puts the view
        // position at the centre. With scale 2 and pos.x 0.4 the offset is 0.2 and factor becomes
        // 1, so a point with m.x 0.4 lands at 0.7 - 0.2 = 0.5.
        offset = Vec2(factor * pos.x * 0.25f, factor * pos.y * 0.25f);
        factor *= 0.5f;
    }
    platform::Texture* target = render_texture_.get();
    const Vec2 size(static_cast<float>(texture_size_.x), static_cast<float>(texture_size_.y));
    // Each render starts from full fog, so the holes of the last one are wiped and every point has
    // to be drawn again.
    platform::Graphics::Clear(target, fog_color);
    if (bg_mat_)
        platform::Graphics::DrawTexture(target, Vec4(0.0f, 0.0f, size.x, size.y), nullptr, bg_mat_.get());
    if (scene->fog_reveal) {
        const float zone_depth = settings->zone->GetSize().y;
        for (const auto& [point, radius] : *scene->fog_reveal) {
            const Vec2 m = MapTool::GetFogMapPos(point);
            // A radius of 5 in a zone 100 deep gives 0.05 at factor 1, half the quad's height as a
            // share of the texture.
            const float r = factor * radius / zone_depth;
            // The quad in the unit square (y up), then in the texture's pixels (y down).
            const Vec2 centre((1.0f + factor * m.x) * 0.5f - offset.x,
                              (1.0f + factor * m.y) * 0.5f - offset.y);
            // Dividing by the aspect keeps the hole round in pixels: at 1024 by 512, r 0.05 gives
            // 0.025 * 1024 = 0.05 * 512 = 25.6 both ways.
            const Vec2 half(r / aspect_ratio_, r);
            platform::Graphics::DrawTexture(
                target,
                Vec4((centre.x - half.x) * size.x, (1.0f - centre.y - half.y) * size.y,
                     half.x * 2.0f * size.x, half.y * 2.0f * size.y),
                nullptr, fog_mat_.get());
        }
    }
    rendered_ = true;
}

platform::Texture* FogRenderer::GetTexture() const {
    return render_texture_.get();
}

platform::Vec2i FogRenderer::GetTextureSize() const {
    return texture_size_;
}

bool FogRenderer::IsRendered() const {
    return rendered_;
}

VELMOOR_COMPONENT(FogRenderer, platform::Behaviour) {
    type.Field("bg_material", &FogRenderer::bg_material)
        .Field("fog_material", &FogRenderer::fog_material)
        .Field("fog_color", &FogRenderer::fog_color)
        .Field("render_texture_size", &FogRenderer::render_texture_size)
        .Field("multi_resolution", &FogRenderer::multi_resolution)
        .Field("viewer", &FogRenderer::viewer)
        .Operation("InitRenderer", &FogRenderer::InitRenderer)
        .Operation("InitAndRender", &FogRenderer::InitAndRender)
        .Operation("RenderFog", &FogRenderer::RenderFog);
}
