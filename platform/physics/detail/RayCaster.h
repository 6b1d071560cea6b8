#pragma once
// Engine-internal: a ray cast through the physics world's broadphase trees. The
// trees are walked nearest box first and the search shrinks to the best hit so far,
// so a short or blocked ray looks at only a handful of colliders. Boxes, spheres and
// capsules are tested exactly here (a ray starting inside one does not hit it);
// meshes and hulls go through Bullet's own ray tests (front faces only).

#include "platform/physics/detail/PhysicsWorld.h"

namespace platform::physics_detail {

class RayCaster {
public:
    // `ignore`, when given, is never hit.
    RayCaster(const Vec3& origin, const Vec3& unitDirection, float maxDistance, int layerMask,
              bool hitTriggers, const btCollisionObject* ignore = nullptr);
    bool Cast(const btDbvtBroadphase& broadphase);

    float distance() const { return best_; }
    const btVector3& normal() const { return normal_; }
    ColliderSlot* collider() const { return hit_; }

private:
    void Walk(const btDbvtNode* root);
    bool EntersBox(const btVector3& lo, const btVector3& hi, float& enter) const;
    void TestObject(const btCollisionObject* object);
    void TestShape(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                   ColliderSlot* collider);
    bool Accepts(const ColliderSlot* collider) const;

    btVector3 origin_, direction_, inverse_;
    float best_;
    int layerMask_;
    bool hitTriggers_;
    const btCollisionObject* ignore_;
    btVector3 normal_{0, 0, 0};
    ColliderSlot* hit_ = nullptr;
};

}  // namespace platform::physics_detail
