#pragma once
// The level's map: it takes the fog record of the current save at start, clears fog
// around the player icon and every reveal point at the level's update rate, uncovers
// the icons the player comes near, and opens and closes the map screen, which holds
// the player still while it shows.

#include "map/MapIcon.h"
#include "map/MapSceneData.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Object.h"
#include "platform/core/SceneFile.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Button;
class GameObject;
class Sprite;
class Transform;
}  // namespace platform

class MapManager : public platform::Behaviour {
public:
    // The map screen, made from this template when the scene has none.
    platform::TemplateRef map_ui{"MapUI"};
    platform::Ref<platform::GameObject> event_system;
    platform::EventList onOpenMap, onCloseMap;
    // Warn when nothing in the level can clear fog.
    bool show_player_warning = true;
    std::shared_ptr<MapSceneData> scene_data;
    float update_timer = 0.0f;
    int icon_reveal_index = 0;
    platform::Ref<platform::Button> btnMap;  // the HUD's map button

    // The level's map manager, nullptr when the scene has none.
    static MapManager* Get();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenMap();
    void CloseMap();
    void PressedMap();
    // Writes the current save.
    void SavePorSi();
    void DeleteData();

    void RevealAt(const platform::Vec3& pos, float radius);
    // The whole map, through one point.
    void RevealAllMap();
    bool IsRevealed(const platform::Vec3& world_pos) const;
    bool IsRevealedMap(const platform::Vec2& map_pos) const;
    MapIcon* AddIcon(const std::string& id, platform::Sprite* icon, const platform::Vec3& world_pos,
                     MapIconType type);
    MapIcon* AddIcon(const std::string& id, platform::Sprite* icon, platform::Transform* parent,
                     MapIconType type);
    void DeleteIcon(const std::string& id);
    MapSceneData* GetMapSceneData() const;

private:
    // One step of the reveal loop: fog around the player and the reveal points, then
    // a window of icons.
    void RevealStep();
    void RevealIcons(const MapIcon& player);
    // Stops the player while the map screen shows, and gives him back what he had.
    void HoldPlayer(bool hold);
    // The largest radius stored in the fog map, kept until the map changes.
    float LargestRadius(const MapSceneData::FogMap& fog) const;

    struct LargestRadiusCache {
        const MapSceneData::FogMap* fog = nullptr;
        int32_t version = 0;
        size_t size = 0;
        float radius = 0.0f;
    };
    mutable LargestRadiusCache largest_radius_;
    bool holding_player_ = false;  // the map screen took the player from free play

    static inline platform::Ref<MapManager> instance_;
};
