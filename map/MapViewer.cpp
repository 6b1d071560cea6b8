/*
 * Drives a map image inside a UI rectangle. The view has a current and a target position and zoom:
 * move and zoom input shifts the targets and Smooth closes the gap, while dragging and the SetMap
 * methods set both at once. Pointer positions go from screen to rectangle to map space through the
 * image's present scale, then feed clicks and the hovered icon. MeasureView must have found a
 * texture before these conversions mean anything.
 */
#include "map/MapViewer.h"

#include "map/MapCenter.h"
#include "map/MapControls.h"
#include "map/MapLevelSettings.h"
#include "map/MapTool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
constexpr float kSmoothing = 5.0f;      // share of the gap closed per second
constexpr float kHoverRefresh = 0.25f;  // seconds between hovered-icon refreshes

const MapSettingsData* ValidSettings() {
    const MapLevelSettings* settings = MapLevelSettings::Get();
    return settings && settings->IsValid() ? settings->data.get() : nullptr;
}

Vec2 ClampToMap(Vec2 v) {
    return glm::clamp(v, Vec2(-1.0f), Vec2(1.0f));
}
}  // namespace

void MapViewer::Awake() {
    viewer_rect = GetComponent<RectTransform>();
    canvas = Canvas::Of(*gameObject());
    map_render = gameObject()->GetComponentInChildren<MapRenderer>(true);
    fog_render = gameObject()->GetComponentInChildren<FogRenderer>(true);
    if (map_render) map_rect = map_render->GetComponent<RectTransform>();
}

// At zoom 0 the texture's height fills the view's height. A 500-pixel view of a 1000-pixel texture
// fits at 0.5; with zoom_max 4 and zoom 0.5 the result is halfway between 0.5 and 2, so 1.25.
float MapViewer::GetPixelScale() const {
    const MapSettingsData* data = ValidSettings();
    if (!data || map_render_size.y <= 0.0f) return 1.0f;
    const float fit = panel_size.y / map_render_size.y;
    return Mathf::Lerp(fit, fit * data->zoom_max, current_zoom);
}

// GetPixelScale's growth without the fit: zoom 0.5 with zoom_max 4 gives 2.5.
float MapViewer::GetFactorScale() const {
    const MapSettingsData* data = ValidSettings();
    return data ? 1.0f + current_zoom * (data->zoom_max - 1.0f) : 1.0f;
}

Vec2 MapViewer::GetPixelPos() const {
    return current_pos * map_render_size * 0.5f;
}

Vec2 MapViewer::MapToRectPos(Vec2 map_pos) const {
    // Uses the image's present scale, not GetPixelScale, so the answer follows what is on screen
    // even when current_zoom has changed and the image is not yet rescaled.
    return (map_pos - current_pos) * map_render_size * ImageScale() * 0.5f;
}

Vec2 MapViewer::RectToMapPos(Vec2 rect_pos) const {
    const Vec2 texture_pixels = map_render_size * ImageScale();
    // Before the first refresh there is no texture to measure the view against.
    if (texture_pixels.x == 0.0f || texture_pixels.y == 0.0f) return current_pos;
    // Inverse of MapToRectPos: 100 pixels right of centre on a 1000-pixel texture at scale 0.5 is
    // 2 * 100 / 500 = 0.4 right of current_pos.
    return 2.0f * rect_pos / texture_pixels + current_pos;
}

bool MapViewer::IsInsideView(Vec2 map_pos, float offset) const {
    const Vec2 r = MapToRectPos(map_pos);
    // offset widens the view by a share of the panel on each side: on a 400-pixel width, 0 accepts
    // |x| below 200 and 0.1 below 240. The edge itself counts as outside.
    return std::abs(r.x) < (offset + 0.5f) * panel_size.x && std::abs(r.y) < (offset + 0.5f) * panel_size.y;
}

Vec2 MapViewer::ScreenToRectPos(Vec2 screen_pos) const {
    // Canvases are drawn straight onto the screen, so the rectangle's plane is the
    // screen's and the conversion is the rectangle's own.
    Vec2 local(0.0f);
    if (viewer_rect) viewer_rect->ScreenPointToLocalPoint(screen_pos, local);
    return local;
}

Vec2 MapViewer::ScreenToMapPos(Vec2 screen_pos) const {
    return RectToMapPos(ScreenToRectPos(screen_pos));
}

Vec2 MapViewer::GetMapAim() const {
    return RectToMapPos(Vec2(0.0f));
}

Vec2 MapViewer::WorldToCanvasPos(const Vec3& world_pos) const {
    return MapTool::WorldToMapPos(world_pos) * map_render_size * 0.5f;
}

Vec2 MapViewer::ScreenPosToScreenPercent(Vec2 screen_pos) const {
    const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (screen.x <= 0.0f || screen.y <= 0.0f) return Vec2(0.0f);
    return screen_pos / screen * 2.0f - 1.0f;
}

bool MapViewer::MeasureView() {
    if (viewer_rect) panel_size = viewer_rect->size();
    if (!map_render) return false;
    // The texture comes with the level's map picture, which a capture makes only on
    // the level's first frame: a renderer that started before it is set up now.
    if (map_render->GetTextureSize() == Vec2i(0)) map_render->InitRenderer();
    map_render_size = Vec2(map_render->GetTextureSize());
    if (map_rect) {
        // The image gets one unit per texture pixel; its transform scale does the magnifying,
        // which is why ImageScale enters the conversions.
        map_rect->SetSizeDelta(map_render_size);
        map_rect->SetAnchoredPosition(Vec2(0.0f));
    }
    return map_render_size != Vec2(0.0f);
}

void MapViewer::RefreshMap() {
    MeasureView();
    current_zoom = target_zoom = 0.5f;
    // Fallback for UpdateMapPosition, which leaves the position alone when there is no player
    // icon, centre or camera.
    current_pos = target_pos = Vec2(0.0f);
    SetImageScale(map_render_size.y > 0.0f ? panel_size.y / map_render_size.y : 1.0f);
    last_pos = PointerRectPos();
    UpdateMapPosition();
    if (map_render) map_render->InitAndRender();
}

void MapViewer::SetMapZoom(float val) {
    current_zoom = target_zoom = val;
    SetImageScale(GetPixelScale());
}

void MapViewer::UpdateMapPosition() {
    if (const MapIcon* player = MapIcon::GetPlayer())
        SetMapPosition(player->GetWorldPos());
    else if (const MapCenter* centre = MapCenter::Get())
        SetMapPosition(centre->GetWorldPos());
    else if (const Camera* camera = Camera::main())
        SetMapPosition(camera->transform()->position());
}

void MapViewer::SetMapPosition(const Vec3& world_pos) {
    SetMapPosition(MapTool::WorldToMapPos(world_pos));
}

void MapViewer::SetMapPosition(Vec2 normalized_pos) {
    current_pos = target_pos = normalized_pos;
    AnchorImage();
}

void MapViewer::SetMapAnchorPosition(Vec2 anchor_pos) {
    if (map_rect) map_rect->SetAnchoredPosition(anchor_pos);
    const float pixel_scale = GetPixelScale();
    // Undoes AnchorImage: an anchor of -50 on a 1000-pixel texture at scale 0.5 gives -50 * -2 /
    // 1000 / 0.5 = 0.2. A zero size or scale would divide by zero, so current_pos is then kept.
    if (map_render_size.x > 0.0f && map_render_size.y > 0.0f && pixel_scale > 0.0f)
        current_pos = ClampToMap(anchor_pos * -2.0f / map_render_size / pixel_scale);
    // Drops any pan still in progress, or Smooth would pull the map back from the drag.
    target_pos = current_pos;
}

void MapViewer::AnchorImage() {
    // Negative because the image moves against the view: looking at 0.2 on a 1000-pixel texture at
    // scale 0.5 shifts it by -50.
    if (map_rect) map_rect->SetAnchoredPosition(GetPixelScale() * current_pos * map_render_size * -0.5f);
}

float MapViewer::ImageScale() const {
    return map_rect ? map_rect->transform()->localScale().x : 1.0f;
}

void MapViewer::SetImageScale(float scale) {
    if (map_rect) map_rect->transform()->SetLocalScale(Vec3(scale, scale, 1.0f));
}

Vec2 MapViewer::PointerRectPos() const {
    return ScreenToRectPos(Input::mousePosition());
}

void MapViewer::Update() {
    // A view that is never refreshed (the minimap) measures itself once its texture exists.
    if (map_render_size == Vec2(0.0f) && MeasureView()) map_render->InitAndRender();
    const MapControls* controls = MapControls::Get();
    // Move and Click dereference MapControls::Get() unchecked and rely on this test.
    if (!controls || !controls->enabled()) return;
    const float dt = Time::deltaTime();
    const bool use_mouse = controls->IsUseMouse();
    if (!locked) Move(dt);
    if (cursor) cursor->SetEnabled(!locked && !use_mouse);
    const Vec2 pointed = use_mouse ? ScreenToMapPos(Input::mousePosition()) : GetMapAim();
    Click(pointed, IsInsideView(pointed, 0.0f));
    Smooth(dt);
    update_timer += dt;
    if (update_timer >= kHoverRefresh) {
        update_timer = 0.0f;
        RefreshHover(pointed);
    }
}

void MapViewer::Move(float dt) {
    const MapControls& controls = *MapControls::Get();
    const float image_scale = ImageScale();
    // Dividing by the scale makes panning finer when zoomed in: at input 1, 0.02 s and speed 2,
    // the target moves 0.08 at scale 0.5 but 0.02 at scale 2.
    if (image_scale > 0.0f)
        target_pos = ClampToMap(target_pos + dt * move_speed * controls.GetMove() / image_scale);

    const Vec2 pointer = PointerRectPos();
    if (Input::GetMouseButtonDown(0)) {
        // Measuring from the press point keeps the first drag step from jumping by the distance to
        // the previous drag's end.
        can_drag = true;
        last_pos = pointer;
    }
    // A second finger ends the drag, so a pinch does not also pan; only a new press starts one
    // again.
    if (Input::touchCount() > 1 || !Input::GetMouseButton(0)) can_drag = false;
    if (can_drag && image_scale > 0.0f && map_rect) {
        SetMapAnchorPosition(map_rect->anchoredPosition +
                             (pointer - last_pos) * GetPixelScale() / image_scale);
        last_pos = pointer;
    }

    const float zoom_rate = Input::mouseScrollDelta().y * zoom_speed_scroll +
                            controls.GetZoomValue() * zoom_speed +
                            controls.GetZoomTouchValue() * zoom_speed_touch;
    // Scrolling counts as a rate too: a delta of 1 at speed 4 over 0.02 s adds 0.08. Clamping the
    // target keeps input past either end from piling up.
    target_zoom = Mathf::Clamp01(target_zoom + dt * zoom_rate);
}

void MapViewer::Click(Vec2 map_pos, bool pointed_inside) {
    if (!pointed_inside) return;
    const MapControls& controls = *MapControls::Get();
    if ((Input::GetMouseButtonDown(0) || controls.IsPressAccept()) && Input::touchCount() <= 1) {
        onClick.Invoke(map_pos);
        // This is the icon found by the last RefreshHover, which Update runs after Click and only
        // once kHoverRefresh has elapsed.
        if (MapIcon* icon = hover_icon.get()) {
            onClickIcon.Invoke(hover_icon);
            icon->onClick.Invoke();
        }
    }
    if (Input::GetMouseButton(0)) onClickHold.Invoke(map_pos);
}

void MapViewer::Smooth(float dt) {
    // At 0.02 s a tenth of the gap closes. Beyond 0.2 s the product exceeds 1, and the clamp makes
    // a slow frame land on the target instead of overshooting.
    current_pos += (target_pos - current_pos) * Mathf::Clamp01(kSmoothing * dt);
    current_zoom = Mathf::Lerp(current_zoom, target_zoom, kSmoothing * dt);
    // Anchor and scale must come from the same, just updated current_zoom, or the view centre
    // would drift off current_pos.
    AnchorImage();
    SetImageScale(GetPixelScale());
}

void MapViewer::RefreshHover(Vec2 map_pos) {
    const MapIcon* before = hover_icon.get();
    hover_icon = nullptr;
    if (IsInsideView(map_pos, 0.0f)) {
        const MapSettingsData* data = ValidSettings();
        const bool fog_on = data && data->fog;
        float nearest = hover_dist;
        for (MapIcon* icon : MapIcon::GetAll()) {
            if (!icon->IsIconVisible() || (fog_on && !icon->IsRevealed())) continue;
            const float distance = glm::distance(icon->GetMapPos(), map_pos);
            // nearest starts at hover_dist, so one test covers both the pick radius and the
            // closest icon; at equal distances the earlier icon in the list stays.
            if (distance < nearest) {
                nearest = distance;
                hover_icon = icon;
            }
        }
    }
    const MapIcon* hovered = hover_icon.get();
    // The text is written only when the icon changes: a new text is drawn afresh.
    if (hovered == before) return;
    if (description) description->text = hovered ? hovered->GetTitleDesc() : std::string();
    // The box closes when no icon is hovered, and stays closed for an icon without a description.
    if (desc_box) desc_box->SetActive(hovered && hovered->HasDescription());
}

VELMOOR_COMPONENT(MapViewer, platform::Behaviour) {
    type.Field("move_speed", &MapViewer::move_speed)
        .Field("zoom_speed", &MapViewer::zoom_speed)
        .Field("zoom_speed_scroll", &MapViewer::zoom_speed_scroll)
        .Field("zoom_speed_touch", &MapViewer::zoom_speed_touch)
        .Field("hover_dist", &MapViewer::hover_dist)
        .Field("locked", &MapViewer::locked)
        .Field("desc_box", &MapViewer::desc_box)
        .Field("description", &MapViewer::description)
        .Field("cursor", &MapViewer::cursor)
        .Field("onClick", &MapViewer::onClick)
        .Field("onClickHold", &MapViewer::onClickHold)
        .Field("onClickIcon", &MapViewer::onClickIcon)
        .Operation("RefreshMap", &MapViewer::RefreshMap)
        .Operation("SetMapZoom", &MapViewer::SetMapZoom)
        .Operation("UpdateMapPosition", &MapViewer::UpdateMapPosition);
}
