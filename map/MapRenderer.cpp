/*
 * Composes the map picture into one render texture and shows it through a UI image. LateUpdate
 * runs two timers: one redraws the fog and then the map, the other rebuilds the list of active
 * icons that both icon passes read. RenderMap does nothing until InitRenderer has found valid
 * level settings and made the texture. In multi-resolution mode the texture holds just the part of
 * the map around the view centre, and a child image is moved and scaled so that this part lands in
 * its place.
 */
#include "map/MapRenderer.h"

#include "map/FogRenderer.h"
#include "map/MapIcon.h"
#include "map/MapLevelSettings.h"
#include "map/MapViewer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Graphics.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

namespace {
// What the viewer shows: the zoom factor, the view centre (normalised map space)
// and the zoom (0..1); an unzoomed whole map without a viewer.
struct ViewState {
    float factor = 1.0f;
    Vec2 pos{0.0f};
    float zoom = 0.0f;
};

ViewState ViewOf(const MapViewer* viewer) {
    if (!viewer) return {};
    return {viewer->GetFactorScale(), viewer->GetCurrentPos(), viewer->GetCurrentZoom()};
}

// How far past the view's edges an icon still counts as near it, as a share of the view.
constexpr float kIconViewMargin = 0.2f;
}  // namespace

// The image stays hidden until RenderMap has drawn once, so an unfilled texture does not show.
void MapRenderer::Awake() {
    viewer_ = gameObject()->GetComponentInParent<MapViewer>();
    fog_ = GetComponent<FogRenderer>();
    image_ = GetComponent<platform::RawImage>();
    rect_ = GetComponent<platform::RectTransform>();
    if (image_) image_->SetEnabled(false);
    // A fog texture that covers just the view would not fit a whole-map picture, so a
    // single-resolution map forces the fog into the same mode.
    if (!multi_resolution && fog_) fog_->multi_resolution = false;
}

void MapRenderer::Start() {
    InitRenderer();
    RefreshActiveIcons();
}

void MapRenderer::OnDestroy() {
    render_texture_.reset();
}

// Without usable settings it leaves inited_ false, and InitAndRender tries again. It may also run
// twice: the texture is then made anew, while the rect_child_ test keeps a second child from being
// created.
void MapRenderer::InitRenderer() {
    const MapLevelSettings* settings = MapLevelSettings::Get();
    if (!settings || !settings->IsValid() || !settings->map) return;
    aspect_ratio_ = FogRenderer::PictureAspect(*settings->map);
    texture_size_ = FogRenderer::SizeForAspect(render_texture_size, aspect_ratio_);
    // This frees the previous target, so both images have to be pointed at the new one below.
    render_texture_ = platform::Texture::NewRenderTarget(texture_size_.x, texture_size_.y);
    if (image_) image_->texture = render_texture_.get();
    if (multi_resolution && image_ && rect_ && !rect_child_) {
        platform::GameObject* child = platform::GameObject::Create("MapRenderMulti", transform());
        auto* child_rect = child->AddComponent<platform::RectTransform>();
        // The parent's size plus 2 each way, kept as the viewer resizes the parent.
        child_rect->SetAnchors(Vec2(0.0f), Vec2(1.0f));
        child_rect->SetAnchoredPosition(Vec2(0.0f));
        child_rect->SetSizeDelta(Vec2(2.0f));
        child->transform()->SetLocalRotation(platform::Rotation::identity());
        child->transform()->SetLocalScale(Vec3(1.0f));
        auto* child_image = child->AddComponent<platform::RawImage>();
        child_image->color = image_->color;
        child_image->SetEnabled(false);
        rect_child_ = child_rect;
        image_child_ = child_image;
        image_->SetEnabled(false);
    }
    if (image_child_) image_child_->texture = render_texture_.get();
    inited_ = true;
}

void MapRenderer::InitAndRender() {
    if (!inited_) InitRenderer();
    if (fog_) fog_->InitAndRender();
    RefreshActiveIcons();
    RenderMap();
}

// Both timers start at 99, so with the default rates the first call draws at once. They return to
// zero instead of carrying the rest over, so a long frame causes one redraw, not several. Fog goes
// first because RenderMap composes its texture.
void MapRenderer::LateUpdate() {
    const float delta = platform::Time::deltaTime();
    update_timer_ += delta;
    icon_update_timer_ += delta;
    if (update_timer_ >= refresh_rate) {
        update_timer_ = 0.0f;
        if (fog_) fog_->RenderFog();
        RenderMap();
    }
    if (icon_update_timer_ >= refresh_rate_icon) {
        icon_update_timer_ = 0.0f;
        RefreshActiveIcons();
    }
}

void MapRenderer::RefreshActiveIcons() {
    active_icons_.clear();
    const MapIcon* player = MapIcon::GetPlayer();
    for (MapIcon* icon : MapIcon::GetAll()) {
        if (!icon->IsIconVisible() || (!show_player && icon == player)) continue;
        if (viewer_ && !viewer_->IsInsideView(icon->GetMapPos(), kIconViewMargin)) continue;
        // Kept in priority order as they come; equal priorities keep list order.
        auto at =
            std::upper_bound(active_icons_.begin(), active_icons_.end(), icon->priority,
                             [](int priority, const MapIcon* other) { return priority < other->priority; });
        active_icons_.insert(at, icon);
    }
}

void MapRenderer::RenderMap() {
    const MapLevelSettings* settings = MapLevelSettings::Get();
    if (!inited_ || !settings || !settings->IsValid() || !settings->map) return;
    const bool fog_on = settings->data->fog;
    // Drawing without a finished fog texture would show the player parts of the map not yet
    // revealed.
    if (fog_on && !(fog_ && fog_->IsRendered())) return;

    const ViewState view = ViewOf(viewer_.get());
    const Vec2 size(static_cast<float>(texture_size_.x), static_cast<float>(texture_size_.y));
    Vec4 picture(0.0f, 0.0f, size.x, size.y);
    if (multi_resolution && rect_child_) {
        const float f = view.factor;
        rect_child_->SetAnchoredPosition(Vec2(view.pos.x * size.x * 0.5f, view.pos.y * size.y * 0.5f));
        // The texture holds the 2 / f share of the map around the view centre; the
        // image already has the texture's proportions, so both axes scale alike.
        rect_child_->transform()->SetLocalScale(Vec3(2.0f / f));
        // With size 4096, factor 4 and view x 0.5, the picture is 8192 wide and starts at 2048 -
        // 4096 - 2048 = -4096. The texture's middle then shows normalised x 0.5, and the child
        // sits at 1024 with scale 0.5. The y term has the opposite sign because texture y runs
        // down and map y runs up.
        const float width = f * size.x * 0.5f;
        const float height = f * size.y * 0.5f;
        picture = Vec4(size.x * 0.5f - width * 0.5f - f * view.pos.x * size.x * 0.25f,
                       size.y * 0.5f - height * 0.5f + f * view.pos.y * size.y * 0.25f, width, height);
    }

    platform::Texture* target = render_texture_.get();
    platform::Graphics::Clear(target, fog_ ? fog_->fog_color : platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
    platform::Graphics::DrawTexture(target, picture, settings->map.get(), material.get());
    DrawIcons(false);
    // Multi-resolution fog already matches the view and fills the target; whole-map fog takes the
    // same rectangle as the map picture, or the two would drift apart.
    if (fog_on)
        platform::Graphics::DrawTexture(
            target, fog_->multi_resolution ? Vec4(0.0f, 0.0f, size.x, size.y) : picture, fog_->GetTexture());
    DrawIcons(true);
    if (platform::RawImage* shown = image_child_ ? image_child_.get() : image_.get()) shown->SetEnabled(true);
    rendered_ = true;
}

// Reads the level settings unchecked, so it relies on the tests at the top of RenderMap.
void MapRenderer::DrawIcons(bool important) {
    const MapSettingsData& data = *MapLevelSettings::Get()->data;
    const ViewState view = ViewOf(viewer_.get());
    const Vec2 size(static_cast<float>(texture_size_.x), static_cast<float>(texture_size_.y));
    const float most = std::max(data.zoom_max * 0.5f, 2.0f);
    // Auto-scaled icons shrink as the view zooms in: with zoom_max 8 the scale is 4 at zoom 0, 2.5
    // at 0.25 and 1 at zoom 1.
    const float zoom_scale = most - (most - 1.0f) * std::sqrt(view.zoom);
    float base = static_cast<float>(data.icon_size) * icon_scale;
    float f = 1.0f;
    Vec2 offset(0.0f);
    if (multi_resolution) {
        f = view.factor * 0.5f;
        // The growth here cancels the child image's 2 / factor scale, so zooming alone does not
        // change an icon's size on screen.
        base *= view.factor * 0.5f;
        offset = Vec2(view.factor * view.pos.x * size.x * 0.25f, -view.factor * view.pos.y * size.y * 0.25f);
    }
    platform::Texture* target = render_texture_.get();
    for (const MapIcon* icon : active_icons_) {
        if (icon->IsImportant() != important || !icon->icon) continue;
        const float icon_size = base * icon->scale * (icon->autoscale ? zoom_scale : 1.0f);
        const Vec2 m = icon->GetMapPos();
        // Must use the same mapping as the picture in RenderMap. At factor 4 and view x 0.5, an
        // icon at x 0.5 is centred at 4096 - 2048 = 2048, the middle of a 4096 texture.
        const float left = (1.0f + f * m.x) * 0.5f * size.x - offset.x - icon_size * 0.5f;
        const float top = (1.0f - (1.0f + f * m.y) * 0.5f) * size.y - offset.y - icon_size * 0.5f;
        platform::Graphics::DrawTexture(target, Vec4(left, top, icon_size, icon_size),
                                        icon->icon->texture.get(), nullptr,
                                        icon->autorotate ? icon->GetRotation() : 0.0f);
    }
}

platform::Texture* MapRenderer::GetTexture() const {
    return render_texture_.get();
}

platform::Vec2i MapRenderer::GetTextureSize() const {
    return texture_size_;
}

bool MapRenderer::IsRendered() const {
    return rendered_;
}

VELMOOR_COMPONENT(MapRenderer, platform::Behaviour) {
    type.Field("material", &MapRenderer::material)
        .Field("render_texture_size", &MapRenderer::render_texture_size)
        .Field("multi_resolution", &MapRenderer::multi_resolution)
        .Field("refresh_rate", &MapRenderer::refresh_rate)
        .Field("refresh_rate_icon", &MapRenderer::refresh_rate_icon)
        .Field("icon_scale", &MapRenderer::icon_scale)
        .Field("show_player", &MapRenderer::show_player)
        .Operation("InitRenderer", &MapRenderer::InitRenderer)
        .Operation("InitAndRender", &MapRenderer::InitAndRender)
        .Operation("RenderMap", &MapRenderer::RenderMap)
        .Operation("RefreshActiveIcons", &MapRenderer::RefreshActiveIcons);
}
