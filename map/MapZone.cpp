/*
 * Converts between world positions and flat map positions through the zone's transform, treating
 * the zone as a unit box centred on its own origin. Position, yaw and scale all come from the
 * transform, so moving or turning it changes each result at once and nothing is cached. Height
 * plays no part: it is dropped on the way to the map and comes back as the zone's own plane.
 */
#include "map/MapZone.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"

using platform::Vec2;
using platform::Vec3;

void MapZone::Awake() {
    if (auto* renderer = GetComponent<platform::Renderer>()) renderer->SetEnabled(false);
    if (auto* box = GetComponent<platform::BoxCollider>()) {
        box->center = Vec3(0.0f);
        box->size = Vec3(1.0f);
        box->SetEnabled(false);
    }
}

Vec2 MapZone::GetNormalizedPos(const Vec3& pos) const {
    // In an unrotated zone at the origin with scale x 200, world x 50 is local 0.25 and so 0.5 on
    // the map. Points outside are not clamped.
    const Vec3 local = transform()->InverseTransformPoint(pos);
    return {local.x * 2.0f, local.z * 2.0f};
}

Vec3 MapZone::GetWorldPosition(const Vec2& map_pos) const {
    return transform()->TransformPoint(Vec3(map_pos.x * 0.5f, 0.0f, map_pos.y * 0.5f));
}

bool MapZone::IsInside(const Vec3& pos) const {
    const Vec3 local = transform()->InverseTransformPoint(pos);
    return local.x > -0.5f && local.x < 0.5f && local.z > -0.5f && local.z < 0.5f;
}

Vec3 MapZone::GetCenter() const {
    return transform()->position();
}

float MapZone::GetRotation() const {
    return transform()->eulerAngles().y;
}

Vec2 MapZone::GetSize() const {
    const Vec3 scale = transform()->localScale();
    return {scale.x, scale.z};
}

Vec2 MapZone::GetExtents() const {
    return GetSize() * 0.5f;
}

void MapZone::SetBounds(const platform::Bounds& bound) {
    transform()->SetPosition(bound.center);
    // The size goes in as local scale and the rotation is left alone, so the box is matched only
    // under an unscaled parent and with no turn.
    transform()->SetLocalScale(bound.size());
}

VELMOOR_COMPONENT(MapZone, platform::Behaviour) {}
