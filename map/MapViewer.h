#pragma once
// A UI rectangle that shows the level map texture, pans and zooms it smoothly,
// follows the player, reports clicks in map coordinates and shows the description of
// the icon under the pointer. Map positions are normalised: -1..1 across the zone.

#include "map/FogRenderer.h"
#include "map/MapIcon.h"
#include "map/MapRenderer.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <functional>
#include <vector>

namespace platform {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

// An event with a value (a map position, an icon). Calls set in data run without
// it, as a button's would; listeners added by code receive it.
template <class T>
class MapAction {
public:
    void Invoke(const T& value) const {
        calls.Invoke();
        for (const auto& listener : listeners_) listener(value);
    }
    void AddListener(std::function<void(const T&)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    platform::EventList calls;  // as read from data

private:
    std::vector<std::function<void(const T&)>> listeners_;
};

template <class T>
struct platform::FieldCodec<MapAction<T>> {
    static void Read(const Json& j, MapAction<T>& v, LoadContext& ctx) {
        FieldCodec<EventList>::Read(j, v.calls, ctx);
    }
    static Json Write(const MapAction<T>& v, SaveContext& ctx) {
        return FieldCodec<EventList>::Write(v.calls, ctx);
    }
};

class MapViewer : public platform::Behaviour {
public:
    float move_speed = 2.0f;         // pan speed from move input, map units per second before scaling
    float zoom_speed = 1.0f;         // from the zoom keys
    float zoom_speed_scroll = 4.0f;  // from the mouse wheel
    float zoom_speed_touch = 20.0f;  // from pinching
    float hover_dist = 0.02f;        // pick radius for icons, map units
    bool locked = false;             // panning and zooming disabled
    platform::Ref<platform::GameObject> desc_box;  // shown with the hovered icon's text
    platform::Ref<platform::Text> description;
    platform::Ref<platform::Image> cursor;  // aim cursor, shown in key mode
    MapAction<platform::Vec2> onClick, onClickHold;
    MapAction<platform::Ref<MapIcon>> onClickIcon;

    // Takes the map texture's size, resets the view to zoom 0.5 on the player and
    // draws the map at once.
    void RefreshMap();
    void SetMapZoom(float val);
    // What the renderers magnify the map by: 1 at zoom 0, zoom_max at zoom 1.
    float GetFactorScale() const;
    // View pixels per map texture pixel at the current zoom.
    float GetPixelScale() const;
    platform::Vec2 GetPixelPos() const;
    bool IsInsideView(platform::Vec2 map_pos, float offset) const;
    platform::Vec2 MapToRectPos(platform::Vec2 map_pos) const;
    platform::Vec2 RectToMapPos(platform::Vec2 rect_pos) const;
    platform::Vec2 ScreenToRectPos(platform::Vec2 screen_pos) const;
    platform::Vec2 ScreenToMapPos(platform::Vec2 screen_pos) const;
    // The map position at the view centre.
    platform::Vec2 GetMapAim() const;
    platform::Vec2 WorldToCanvasPos(const platform::Vec3& world_pos) const;
    platform::Vec2 ScreenPosToScreenPercent(platform::Vec2 screen_pos) const;
    void SetMapAnchorPosition(platform::Vec2 anchor_pos);
    // Centres the view on the player icon, else the map centre, else the main camera.
    void UpdateMapPosition();
    void SetMapPosition(const platform::Vec3& world_pos);
    void SetMapPosition(platform::Vec2 normalized_pos);
    float GetCurrentZoom() const { return current_zoom; }
    platform::Vec2 GetCurrentPos() const { return current_pos; }
    platform::RectTransform* GetRect() const { return viewer_rect.get(); }
    MapRenderer* GetMapRenderer() const { return map_render.get(); }
    FogRenderer* GetFogRenderer() const { return fog_render.get(); }

    void Awake() override;
    void Update() override;

private:
    // Takes the view's and the map texture's sizes; false while there is no texture.
    bool MeasureView();
    void Move(float dt);
    void Click(platform::Vec2 map_pos, bool pointed_inside);
    void Smooth(float dt);
    void RefreshHover(platform::Vec2 map_pos);
    // Anchors the map image so the view centre shows current_pos.
    void AnchorImage();
    // The map image's own scale: what the view shows now.
    float ImageScale() const;
    void SetImageScale(float scale);
    platform::Vec2 PointerRectPos() const;

    platform::Ref<MapRenderer> map_render;
    platform::Ref<FogRenderer> fog_render;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::RectTransform> viewer_rect, map_rect;
    platform::Vec2 panel_size{0.0f}, map_render_size{0.0f};  // pixels
    float current_zoom = 0.5f, target_zoom = 0.5f;
    platform::Vec2 current_pos{0.0f}, target_pos{0.0f};
    platform::Vec2 last_pos{0.0f};  // pointer position of the last drag step, view space
    bool can_drag = false;
    platform::Ref<MapIcon> hover_icon;  // icon under the pointer
    float update_timer = 0.0f;          // hover refresh
};
