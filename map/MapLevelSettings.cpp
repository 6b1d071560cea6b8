/*
 * Registers the level's settings as the one class-wide instance and reports missing parts when
 * they wake.
 */
#include "map/MapLevelSettings.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

MapLevelSettings* MapLevelSettings::Get() {
    return instance_.get();
}

bool MapLevelSettings::IsValid() const {
    return zone && data;
}

void MapLevelSettings::Awake() {
    instance_ = this;
    // A missing part is only logged and the instance stays registered, so callers must check
    // before using zone or data.
    if (!zone) platform::Debug::LogError("Zone is not defined in MapLevelSettings!");
    if (!data) platform::Debug::LogError("Data settings are not defined in MapLevelSettings!");
}

VELMOOR_COMPONENT(MapLevelSettings, platform::Behaviour) {
    type.Field("map", &MapLevelSettings::map)
        .Field("zone", &MapLevelSettings::zone)
        .Field("data", &MapLevelSettings::data);
}
