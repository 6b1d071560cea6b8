#pragma once
// A box collider: `size` metres along the object's local axes, around `center`
// (local space); both are scaled by the object's scale.

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};

    ColliderShape shape() const override { return ColliderShape::Box; }
};

}  // namespace platform
