/*
 * Registers the map tuning values with the platform's reflection, each under the same name as its
 * member, so a renamed member needs its string here changed too.
 */
#include "map/MapSettingsData.h"

#include "platform/core/Reflection.h"

VELMOOR_ASSET(MapSettingsData, platform::Asset) {
    type.Field("zoom_max", &MapSettingsData::zoom_max)
        .Field("icon_size", &MapSettingsData::icon_size)
        .Field("icon_refresh_count", &MapSettingsData::icon_refresh_count)
        .Field("fog", &MapSettingsData::fog)
        .Field("fog_reveal_radius", &MapSettingsData::fog_reveal_radius)
        .Field("fog_precision", &MapSettingsData::fog_precision)
        .Field("fog_update_rate", &MapSettingsData::fog_update_rate);
}
