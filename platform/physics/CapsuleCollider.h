#pragma once
// A capsule collider: total `height` (end to end, at least 2 x radius) along the
// local axis `direction` (0 = x, 1 = y, 2 = z), around `center`.

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape shape() const override { return ColliderShape::Capsule; }
};

}  // namespace platform
