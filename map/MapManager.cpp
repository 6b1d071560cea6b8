#include "map/MapManager.h"

#include "input/TouchActions.h"
#include "interaction/InteractionManagerScript.h"
#include "map/MapControls.h"
#include "map/MapData.h"
#include "map/MapLevelSettings.h"
#include "map/MapReveal.h"
#include "map/MapSceneData.h"
#include "map/MapTool.h"
#include "map/MapUI.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/OnScreenKeyboard.h"
#include "ui/OrvHud.h"

#include <algorithm>
#include <functional>

using platform::Debug;
using platform::Vec2;
using platform::Vec3;

namespace {
// The radius of the single point that uncovers a whole map.
constexpr float kRevealAllRadius = 100000.0f;
// Seconds between reveal steps when the level has no map settings (nothing is revealed then).
constexpr float kDefaultUpdateRate = 0.5f;

// A listener for the map screen or the HUD button, which may outlive the manager:
// after it is gone a call does nothing.
std::function<void()> WhileAlive(MapManager* manager, void (*call)(MapManager&)) {
    return [self = platform::Ref<MapManager>(manager), call] {
        if (MapManager* live = self.get()) call(*live);
    };
}

const MapLevelSettings* ValidSettings() {
    const MapLevelSettings* settings = MapLevelSettings::Get();
    return settings && settings->IsValid() ? settings : nullptr;
}
}  // namespace

MapManager* MapManager::Get() {
    return instance_.get();
}

void MapManager::Awake() {
    instance_ = this;
    if (!MapUI::Get() && map_ui.valid()) map_ui.Instantiate();
}

void MapManager::Start() {
    if (MapUI* screen = MapUI::Get()) {
        screen->onShow.AddListener(WhileAlive(this, [](MapManager& manager) {
            manager.HoldPlayer(true);
            manager.onOpenMap.Invoke();
        }));
        screen->onHide.AddListener(WhileAlive(this, [](MapManager& manager) {
            manager.HoldPlayer(false);
            manager.onCloseMap.Invoke();
        }));
    }
    if (!MapLevelSettings::Get())
        Debug::LogWarning("There are no MapLevelSettings in the ESCENEs, make sure to add one!");
    if (!MapIcon::GetPlayer() && show_player_warning && MapReveal::GetAll().empty())
        Debug::LogWarning(
            "There is no MapReveal or MapIcon set to player in the scene, map fog won't be revealed!");
    MapData::LoadLast();
    if (!scene_data) scene_data = std::make_shared<MapSceneData>();
    if (!btnMap)
        if (const orvane::OrvHud* hud = orvane::OrvHud::Instance())
            if (const TouchActions* touch = hud->GetComponent<TouchActions>()) btnMap = touch->mapBtn;
    if (btnMap)
        btnMap->onClick.AddListener(WhileAlive(this, [](MapManager& manager) { manager.PressedMap(); }));
}

void MapManager::Update() {
    // With map controls in the scene, their map key is the one toggle (they read M
    // too): answering both would open and close the map on the same press.
    const MapControls* controls = MapControls::Get();
    const bool controls_on = controls && controls->isActiveAndEnabled();
    if (!controls_on && platform::Input::GetKeyDown(platform::KeyCode::M)) PressedMap();
    if (const std::shared_ptr<MapData>& record = MapData::Get())
        if (platform::Engine* engine = platform::Engine::Current())
            scene_data = record->GetSceneData(engine->activeScene().name());
    if (controls_on && controls->IsPressMap()) {
        Debug::Log("Ojo esto");
        PressedMap();
    }
    update_timer += platform::Time::deltaTime();
    const MapLevelSettings* settings = MapLevelSettings::Get();
    const float rate = settings && settings->data ? settings->data->fog_update_rate : kDefaultUpdateRate;
    if (update_timer > rate) {
        update_timer = 0.0f;
        RevealStep();
    }
}

void MapManager::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void MapManager::RevealStep() {
    const MapLevelSettings* settings = ValidSettings();
    const MapIcon* player = MapIcon::GetPlayer();
    if (!settings || !player) return;
    const MapSettingsData& data = *settings->data;
    if (data.fog) {
        RevealAt(player->GetWorldPos(), data.fog_reveal_radius);
        for (const MapReveal* point : MapReveal::GetAll())
            RevealAt(point->GetWorldPos(), data.fog_reveal_radius);
    }
    RevealIcons(*player);
}

// Fog tests are spread over the steps, a window of icons at a time; any icon the
// player comes near is uncovered at once.
void MapManager::RevealIcons(const MapIcon& player) {
    const MapSettingsData& data = *MapLevelSettings::Get()->data;
    const std::vector<MapIcon*>& icons = MapIcon::GetAll();
    const int window_start = icon_reveal_index;
    const int window_end = icon_reveal_index + data.icon_refresh_count;
    icon_reveal_index = window_end;
    if (icon_reveal_index > static_cast<int>(icons.size())) icon_reveal_index = 0;
    const Vec3 player_pos = player.GetWorldPos();
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        MapIcon* icon = icons[static_cast<size_t>(i)];
        if (icon->IsRevealed()) continue;
        if (i >= window_start && i < window_end) icon->RefreshRevealed();
        if (platform::Vec::Distance(icon->GetWorldPos(), player_pos) < data.fog_reveal_radius) icon->Reveal();
    }
}

void MapManager::OpenMap() {
    if (MapUI* screen = MapUI::Get()) screen->Show(false);
}

void MapManager::CloseMap() {
    if (MapUI* screen = MapUI::Get()) screen->Hide(false);
}

void MapManager::PressedMap() {
    MapUI* screen = MapUI::Get();
    if (!screen) return;
    // The map opens from play, not over the pause menu, a cutscene or a scare, nor
    // while a code is typed (an "m" in it is a letter, not the map key).
    const orvane::InteractionManagerScript* manager = orvane::InteractionManagerScript::Instance();
    const bool inPlay = (!manager || manager->currentInteractionState == orvane::eInteractionState::FREE) &&
                        !platform::OnScreenKeyboard::visible();
    if (!screen->IsVisible() && !inPlay) return;
    screen->Toggle(false);
}

// The keys that pan the map walk the player too: he is held while it shows.
void MapManager::HoldPlayer(bool hold) {
    orvane::InteractionManagerScript* manager = orvane::InteractionManagerScript::Instance();
    if (!manager) return;
    if (hold && !holding_player_ && manager->currentInteractionState == orvane::eInteractionState::FREE) {
        manager->suspendPlayerAndInteraction();
        holding_player_ = true;
    } else if (!hold && holding_player_) {
        holding_player_ = false;
        manager->resumePlayerAndInteraction(false);
    }
}

void MapManager::SavePorSi() {
    if (const std::shared_ptr<MapData>& record = MapData::Get()) record->Save();
    Debug::Log("Boton presion");
}

void MapManager::DeleteData() {
    MapData::Delete();
    Debug::Log("Delete jodido");
}

void MapManager::RevealAt(const Vec3& pos, float radius) {
    if (scene_data) scene_data->Reveal(MapTool::GetClosestFogPoint(pos), radius);
}

void MapManager::RevealAllMap() {
    if (scene_data) scene_data->Reveal(Vector2IData{0, 0}, kRevealAllRadius);
}

bool MapManager::IsRevealed(const Vec3& world_pos) const {
    if (!scene_data || !scene_data->fog_reveal || scene_data->fog_reveal->empty()) return false;
    const MapSceneData::FogMap& fog = *scene_data->fog_reveal;
    // Fog points lie on the zone's plane at origin + x * step_x + y * step_y (all at
    // the world's origin without settings, as the map's geometry answers then).
    const Vec3 origin = MapTool::GetFogWorldPos(Vector2IData{0, 0});
    const Vec3 step_x = MapTool::GetFogWorldPos(Vector2IData{1, 0}) - origin;
    const Vec3 step_y = MapTool::GetFogWorldPos(Vector2IData{0, 1}) - origin;
    const auto clears = [&](const Vector2IData& point, float radius) {
        const Vec3 plane_point =
            origin + step_x * static_cast<float>(point.x) + step_y * static_cast<float>(point.y);
        // The vertical part is the plane point's own height, not the height difference.
        const Vec3 offset(plane_point.x - world_pos.x, plane_point.y, plane_point.z - world_pos.z);
        return radius > 0.0f && radius * radius > glm::dot(offset, offset);
    };

    // Only points nearer than the largest stored radius can clear the position: when
    // fewer grid places lie that near than points are stored, look those up instead.
    const float cell_x = glm::length(Vec2(step_x.x, step_x.z));
    const float cell_y = glm::length(Vec2(step_y.x, step_y.z));
    if (cell_x > 0.0f && cell_y > 0.0f) {
        const float reach = LargestRadius(fog);
        const Vec2 map_pos = MapTool::WorldToMapPos(world_pos);
        const float precision = static_cast<float>(MapLevelSettings::Get()->data->fog_precision);
        const Vec2 grid = (Vec2(1.0f) + map_pos) * 0.5f * precision;
        // One more place each way for rounding.
        const float span_x = reach / cell_x + 1.0f, span_y = reach / cell_y + 1.0f;
        if ((2.0f * span_x + 1.0f) * (2.0f * span_y + 1.0f) < static_cast<float>(fog.size())) {
            const int x0 = platform::Mathf::FloorToInt(grid.x - span_x),
                      x1 = platform::Mathf::CeilToInt(grid.x + span_x);
            const int y0 = platform::Mathf::FloorToInt(grid.y - span_y),
                      y1 = platform::Mathf::CeilToInt(grid.y + span_y);
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y)
                    if (const float* radius = fog.Find(Vector2IData{x, y}); radius && clears({x, y}, *radius))
                        return true;
            return false;
        }
    }
    for (const auto& [point, radius] : fog)
        if (clears(point, radius)) return true;
    return false;
}

float MapManager::LargestRadius(const MapSceneData::FogMap& fog) const {
    if (&fog != largest_radius_.fog || fog.version() != largest_radius_.version ||
        fog.size() != largest_radius_.size) {
        float largest = 0.0f;
        for (const auto& [point, radius] : fog) largest = std::max(largest, radius);
        largest_radius_ = {&fog, fog.version(), fog.size(), largest};
    }
    return largest_radius_.radius;
}

bool MapManager::IsRevealedMap(const Vec2& map_pos) const {
    return IsRevealed(MapTool::MapToWorldPos(map_pos));
}

MapIcon* MapManager::AddIcon(const std::string& id, platform::Sprite* icon, const Vec3& world_pos,
                             MapIconType type) {
    return MapIcon::Create(id, icon, world_pos, type);
}

MapIcon* MapManager::AddIcon(const std::string& id, platform::Sprite* icon, platform::Transform* parent,
                             MapIconType type) {
    return MapIcon::Create(id, icon, parent, type);
}

void MapManager::DeleteIcon(const std::string& id) {
    MapIcon::Delete(id);
}

MapSceneData* MapManager::GetMapSceneData() const {
    return scene_data.get();
}

VELMOOR_COMPONENT(MapManager, platform::Behaviour) {
    type.Field("map_ui", &MapManager::map_ui)
        .Field("event_system", &MapManager::event_system)
        .Field("onOpenMap", &MapManager::onOpenMap)
        .Field("onCloseMap", &MapManager::onCloseMap)
        .Field("show_player_warning", &MapManager::show_player_warning)
        .Field("update_timer", &MapManager::update_timer)
        .Field("icon_reveal_index", &MapManager::icon_reveal_index)
        .Field("btnMap", &MapManager::btnMap)
        .Operation("OpenMap", &MapManager::OpenMap)
        .Operation("CloseMap", &MapManager::CloseMap)
        .Operation("PressedMap", &MapManager::PressedMap)
        .Operation("SavePorSi", &MapManager::SavePorSi)
        .Operation("DeleteData", &MapManager::DeleteData)
        .Operation("RevealAllMap", &MapManager::RevealAllMap);
}
