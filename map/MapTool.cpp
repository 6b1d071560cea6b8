/*
 * Takes positions from world space through normalised map space to the fog grid and back, one step
 * per method. The zone in the level settings does the world step, and fog_precision sets the grid
 * step. No state is kept here: each conversion looks the settings up again, so a zero result can
 * be a real position or mean there are no valid settings.
 */
#include "map/MapTool.h"

#include "map/MapLevelSettings.h"
#include "platform/core/Engine.h"

using platform::Vec2;
using platform::Vec3;

namespace {
// Callers use zone and data without testing them and rely on IsValid for both.
const MapLevelSettings* ValidSettings() {
    const MapLevelSettings* settings = MapLevelSettings::Get();
    return settings && settings->IsValid() ? settings : nullptr;
}
}  // namespace

Vec2 MapTool::WorldToMapPos(const Vec3& world_pos) {
    const MapLevelSettings* settings = ValidSettings();
    return settings ? settings->zone->GetNormalizedPos(world_pos) : Vec2(0.0f);
}

Vec3 MapTool::MapToWorldPos(const Vec2& map_pos) {
    const MapLevelSettings* settings = ValidSettings();
    return settings ? settings->zone->GetWorldPosition(map_pos) : Vec3(0.0f);
}

Vector2IData MapTool::GetClosestFogPoint(const Vec3& world_pos) {
    return GetClosestFogPointMap(WorldToMapPos(world_pos));
}

Vector2IData MapTool::GetClosestFogPointMap(const Vec2& map_pos) {
    const MapLevelSettings* settings = ValidSettings();
    if (!settings) return {};
    const float precision = static_cast<float>(settings->data->fog_precision);
    // Maps -1..1 onto 0..fog_precision before rounding: with 100, -0.5 gives 25. Nothing is
    // clamped, so 1.2 gives 110, off the grid.
    return {platform::Mathf::RoundToInt((1.0f + map_pos.x) * 0.5f * precision),
            platform::Mathf::RoundToInt((1.0f + map_pos.y) * 0.5f * precision)};
}

Vec2 MapTool::GetFogMapPos(const Vector2IData& fog_point) {
    const MapLevelSettings* settings = ValidSettings();
    if (!settings) return Vec2(0.0f);
    const float precision = static_cast<float>(settings->data->fog_precision);
    // Inverse of the step above: 25 of 100 gives -0.5.
    return {static_cast<float>(fog_point.x) / precision * 2.0f - 1.0f,
            static_cast<float>(fog_point.y) / precision * 2.0f - 1.0f};
}

Vec3 MapTool::GetFogWorldPos(const Vector2IData& fog_point) {
    return ValidSettings() ? MapToWorldPos(GetFogMapPos(fog_point)) : Vec3(0.0f);
}

std::string MapTool::GetCurrentScene() {
    platform::Engine* engine = platform::Engine::Current();
    return engine ? engine->activeScene().name() : std::string();
}
