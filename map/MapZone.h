#pragma once
// The box of a level that its map picture covers: the zone's position is the map's
// centre, its yaw the map's rotation, and its local scale x and z the covered size
// in world units. Normalised map positions run from -1 to 1 across the zone.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

class MapZone : public platform::Behaviour {
public:
    // The zone's box is an editing aid: its renderer goes off, and its box collider
    // is reset to the unit box and kept off, as outside an editor the game is always
    // playing.
    void Awake() override;

    // The point in the zone's local space, as (x * 2, z * 2).
    platform::Vec2 GetNormalizedPos(const platform::Vec3& pos) const;
    // The zone's transform applied to (map_pos.x * 0.5, 0, map_pos.y * 0.5).
    platform::Vec3 GetWorldPosition(const platform::Vec2& map_pos) const;
    // Local x and z strictly between -0.5 and 0.5.
    bool IsInside(const platform::Vec3& pos) const;
    platform::Vec3 GetCenter() const;
    // Yaw in degrees.
    float GetRotation() const;
    // (scale x, scale z), world units.
    platform::Vec2 GetSize() const;
    platform::Vec2 GetExtents() const;
    // Covers the box: position at its centre, local scale its size.
    void SetBounds(const platform::Bounds& bound);
};
