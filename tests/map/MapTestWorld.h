#pragma once
// A level's map built by code for the map tests: a square zone, its settings with a
// map picture, the map manager, and helpers for icons, reveal points and the map
// renderers, drawn through the recording back end.

#include "map/FogRenderer.h"
#include "map/MapData.h"
#include "map/MapIcon.h"
#include "map/MapLevelSettings.h"
#include "map/MapManager.h"
#include "map/MapRenderer.h"
#include "map/MapSettingsData.h"
#include "map/MapZone.h"
#include "platform/core/GameObject.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"
#include "support/TestSupport.h"

#include <memory>
#include <string>

namespace map_test {

class MapWorldTest : public velmoor_test::EngineTest {
protected:
    static constexpr float kZoneSize = 100.0f;  // world units a side, centred on the origin

    MapWorldTest() {
        MapData::Unload();
        auto recording = std::make_unique<platform::RecordingRenderBackend>();
        backend = recording.get();
        engine->AddSystem(std::make_unique<platform::RenderSystem>(std::move(recording)));
        picture = platform::Texture::Create("test/mapPicture", 200, 100);
    }
    ~MapWorldTest() override { MapData::Unload(); }

    // The zone, its settings and the map manager; tune `settings` before.
    void BuildLevel(float zone_height = 0.0f) {
        platform::GameObject* zone_object = platform::GameObject::Create("Zone");
        zone_object->transform()->SetPosition(platform::Vec3(0.0f, zone_height, 0.0f));
        zone_object->transform()->SetLocalScale(platform::Vec3(kZoneSize, 1.0f, kZoneSize));
        auto* zone = zone_object->AddComponent<MapZone>();
        platform::GameObject* level = Inactive("Map");
        auto* level_settings = level->AddComponent<MapLevelSettings>();
        level_settings->zone = zone;
        level_settings->data = &settings;
        level_settings->map = picture;
        manager = level->AddComponent<MapManager>();
        manager->map_ui = {};
        level->SetActive(true);
    }

    MapIcon* Icon(const std::string& id, MapIconType type, const platform::Vec3& pos, int priority = 0) {
        platform::GameObject* object = Inactive("Icon-" + id);
        object->transform()->SetPosition(pos);
        auto* icon = object->AddComponent<MapIcon>();
        icon->id = id;
        icon->type = type;
        icon->priority = priority;
        icon->icon = Sprite(id);
        object->SetActive(true);
        return icon;
    }

    // A sprite with a texture of its own, so the drawings tell the icons apart.
    platform::Sprite* Sprite(const std::string& id) {
        auto sprite = std::make_unique<platform::Sprite>();
        sprite->texture = platform::Texture::Create("test/icon-" + id, 4, 4);
        sprites.push_back(std::move(sprite));
        return sprites.back().get();
    }

    // The map screen's image and renderers, without a viewer: the whole map, unzoomed.
    MapRenderer* Renderers(bool multi_resolution = false) {
        platform::GameObject* object = Inactive("MapImage");
        object->AddComponent<platform::RawImage>();
        fog = object->AddComponent<FogRenderer>();
        auto* renderer = object->AddComponent<MapRenderer>();
        renderer->multi_resolution = multi_resolution;
        object->SetActive(true);
        return renderer;
    }

    // The pictures drawn into `target`, in order.
    std::vector<platform::Texture*> DrawnInto(platform::Texture* target) const {
        std::vector<platform::Texture*> drawn;
        for (const auto& call : backend->drawTextures)
            if (call.target == target) drawn.push_back(call.texture);
        return drawn;
    }

    size_t RevealedPoints() const {
        const MapSceneData* scene = manager->GetMapSceneData();
        return scene && scene->fog_reveal ? scene->fog_reveal->size() : 0;
    }

    static platform::GameObject* Inactive(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Create(name);
        object->SetActive(false);
        return object;
    }

    MapSettingsData settings;
    platform::RecordingRenderBackend* backend = nullptr;
    platform::Texture* picture = nullptr;
    MapManager* manager = nullptr;
    FogRenderer* fog = nullptr;
    std::vector<std::unique_ptr<platform::Sprite>> sprites;
};

}  // namespace map_test
