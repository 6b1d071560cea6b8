#pragma once
// Conversions between world positions, normalised map positions (-1..1 across the
// level's zone) and fog-grid points (0..fog_precision on each axis), through the
// level's MapLevelSettings. Without valid settings every answer is zero.

#include "map/Vector2IData.h"
#include "platform/math/Math.h"

#include <string>

class MapTool {
public:
    static platform::Vec2 WorldToMapPos(const platform::Vec3& world_pos);
    static platform::Vec3 MapToWorldPos(const platform::Vec2& map_pos);
    static Vector2IData GetClosestFogPoint(const platform::Vec3& world_pos);
    // The nearest grid point; a position halfway between two goes to the even one.
    static Vector2IData GetClosestFogPointMap(const platform::Vec2& map_pos);
    static platform::Vec2 GetFogMapPos(const Vector2IData& fog_point);
    static platform::Vec3 GetFogWorldPos(const Vector2IData& fog_point);
    // The active scene's name ("" without a running engine).
    static std::string GetCurrentScene();
};
