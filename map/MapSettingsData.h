#pragma once
// A level's map tuning, shared as a data asset.

#include "platform/core/Asset.h"

class MapSettingsData : public platform::Asset {
public:
    float zoom_max = 4.0f;            // largest magnification of the map view
    int icon_size = 32;               // icon size on the map, pixels
    int icon_refresh_count = 100;     // icons re-tested for fog per reveal step
    bool fog = true;                  // fog of war on
    float fog_reveal_radius = 10.0f;  // radius cleared around the player and each reveal point, world units
    int fog_precision = 100;          // grid points run 0..fog_precision on each axis
    float fog_update_rate = 0.5f;     // seconds between reveal steps
};
