#pragma once
// Marks an object that shows on the level's map: the player, places worth finding.
// Every live icon is in one class-wide list, in creation order; the map manager
// tests them against the fog a window at a time and the map renderer draws the ones
// near the view.

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/render/Texture.h"

#include <string>
#include <vector>

enum class MapIconType { Default = 0, Player = 5, Important = 10 };

class MapSettingsData;

class MapIcon : public platform::Behaviour {
public:
    std::string id;
    MapIconType type = MapIconType::Default;
    platform::Ref<platform::Sprite> icon;
    int priority = 0;         // drawing order, lower first
    bool autorotate = false;  // turned with the object's heading
    bool autoscale = false;   // grows when the map is zoomed out
    float scale = 1.0f;
    std::string title, desc;
    platform::EventList onClick;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Caches the normalised map position (used for static objects).
    void RefreshPosition();
    // Revealed when the fog is clear at the icon's position.
    void RefreshRevealed();
    void Reveal();
    // Normalised map position: the cached one for static objects, else the live one.
    platform::Vec2 GetMapPos() const;
    platform::Vec3 GetWorldPos() const;
    // Heading on the map, degrees: the object's yaw less the zone's.
    float GetRotation() const;
    // Uncovered, or of a kind that is always shown (player, important).
    bool IsRevealed() const;
    bool IsImportant() const;
    // A sprite is set and the object is active.
    bool IsIconVisible() const;
    bool HasDescription() const;
    // "title: desc", without the separator when either is blank.
    std::string GetTitleDesc() const;

    // The last player icon made (nullptr when none lives).
    static MapIcon* GetPlayer();
    // The first live icon with that id, or nullptr.
    static MapIcon* Get(const std::string& id);
    static const std::vector<MapIcon*>& GetAll();
    // A new object "MapIcon-<id>" at the position, or at the parent's origin, carrying the icon.
    static MapIcon* Create(const std::string& id, platform::Sprite* sprite, const platform::Vec3& world_pos,
                           MapIconType type);
    static MapIcon* Create(const std::string& id, platform::Sprite* sprite, platform::Transform* parent,
                           MapIconType type);
    // Destroys the first icon with that id.
    static void Delete(const std::string& id);
    static void RefreshAll();

private:
    platform::Transform* trans_ = nullptr;
    platform::Vec2 map_pos_{0.0f};
    bool revealed_ = false;

    static inline std::vector<MapIcon*> icon_list_;
    static inline platform::Ref<MapIcon> player_icon_;
};
