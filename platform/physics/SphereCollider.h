#pragma once
// A sphere collider of `radius` metres around `center` (local space); the radius is
// scaled by the largest axis of the object's scale.

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;

    ColliderShape shape() const override { return ColliderShape::Sphere; }
};

}  // namespace platform
