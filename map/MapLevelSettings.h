#pragma once
// One per level scene: the level's map picture, the zone of the world it covers and
// the fog tuning. The last one created is the instance every map query goes through.

#include "map/MapSettingsData.h"
#include "map/MapZone.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Texture.h"

class MapLevelSettings : public platform::Behaviour {
public:
    platform::Ref<platform::Texture> map;  // the level's map picture
    platform::Ref<MapZone> zone;
    platform::Ref<MapSettingsData> data;

    // The level's settings; nullptr when the scene has none (or they were destroyed).
    static MapLevelSettings* Get();
    // Both the zone and the data are set.
    bool IsValid() const;

    void Awake() override;

private:
    static inline platform::Ref<MapLevelSettings> instance_;
};
