/*
 * Finds the nearest collider along a ray by walking Bullet's two broadphase trees itself and
 * intersecting boxes, spheres and capsules with direct formulas. Cast starts Walk on each tree,
 * Walk hands the leaves it reaches to TestObject for filtering, and TestShape does the exact test
 * in the shape's own or in world space. They share best_, which starts as the ray's length and
 * shrinks with each accepted hit, so whatever lies beyond it is dropped early. As best_ and hit_
 * are not reset, an instance is good for one Cast. Distances are right only for a unit direction.
 */
#include "platform/physics/detail/RayCaster.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform::physics_detail {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Rays longer than this are cut here, where float precision still holds.
constexpr float kLongestRay = 10000.0f;

// First entry of the ray o + t d (d unit) into a sphere, when o is outside it.
bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& centre, float r, float& t) {
    // Solves t² + 2bt + c = 0 for the smaller root. With o 5 units in front of the centre and r =
    // 1: b = -5, c = 24, disc = 1, so t = 5 - 1 = 4.
    const btVector3 oc = o - centre;
    const float b = oc.dot(d);
    const float c = oc.length2() - r * r;
    if (c <= 0.0f) return false;  // starts inside
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    // From outside, both roots have the same sign, so a negative one means the sphere is behind
    // the ray.
    return t >= 0.0f;
}

// Clips the ray against the box's three slabs, in box space; the axis entered last gives the face
// that was hit. For half = (1, 1, 1), o = (-3, 0.5, 0), d = (1, 0, 0): x gives near 2 and far 4, y
// and z are parallel and set no limit, so t = 2 and the normal is (-1, 0, 0).
bool RayBox(const btVector3& o, const btVector3& d, const btVector3& half, float& t, btVector3& normal) {
    if (std::fabs(o.x()) <= half.x() && std::fabs(o.y()) <= half.y() && std::fabs(o.z()) <= half.z())
        return false;  // starts inside
    float enter = -kInfinity, exit = kInfinity;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a slab is either outside it for its whole length or not limited by it;
        // going on would divide by almost zero.
        if (std::fabs(d[i]) < 1e-12f) {
            if (std::fabs(o[i]) > half[i]) return false;
            continue;
        }
        const float inv = 1.0f / d[i];
        const float near = (d[i] > 0 ? -half[i] : half[i]) - o[i];
        const float far = (d[i] > 0 ? half[i] : -half[i]) - o[i];
        const float tn = near * inv, tf = far * inv;
        if (tn > enter) {
            enter = tn;
            axis = i;
        }
        exit = std::min(exit, tf);
        if (enter > exit) return false;
    }
    // A negative entry means the box is behind the origin; axis stays -1 when d is practically
    // zero.
    if (axis < 0 || enter < 0.0f) return false;
    t = enter;
    normal = btVector3(0, 0, 0);
    normal[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    return true;
}

// Capsule along local axis `a` from -h to h with radius r.
bool RayCapsule(const btVector3& o, const btVector3& d, int a, float h, float r, float& t,
                btVector3& normal) {
    // The capsule is all points within r of its core segment, so the nearest point on that segment
    // decides whether o is inside.
    btVector3 nearest(0, 0, 0);
    nearest[a] = std::clamp(o[a], -h, h);
    if ((o - nearest).length2() <= r * r) return false;  // starts inside
    float best = kInfinity;
    btVector3 op = o, dp = d;
    // Without the axis component the side is a circle in a plane. dp is then no longer of unit
    // length, so the quadratic keeps its A term.
    op[a] = 0;
    dp[a] = 0;
    const float A = dp.length2();
    if (A > 1e-12f) {
        const float B = op.dot(dp);
        const float C = op.length2() - r * r;
        const float disc = B * B - A * C;
        if (disc >= 0.0f) {
            const float tc = (-B - std::sqrt(disc)) / A;
            // The cylinder is endless here; beyond the core segment's ends the two spheres decide.
            if (tc >= 0.0f && std::fabs(o[a] + tc * d[a]) <= h) {
                best = tc;
                normal = (op + dp * tc) / r;
            }
        }
    }
    // Both end spheres lie within the capsule, so the smallest entry of side and spheres is where
    // the ray meets its surface.
    for (float end : {-h, h}) {
        btVector3 centre(0, 0, 0);
        centre[a] = end;
        float ts;
        if (RaySphere(o, d, centre, r, ts) && ts < best) {
            best = ts;
            normal = (o + d * ts - centre) / r;
        }
    }
    if (best == kInfinity) return false;
    t = best;
    return true;
}

}  // namespace

RayCaster::RayCaster(const Vec3& origin, const Vec3& unitDirection, float maxDistance, int layerMask,
                     bool hitTriggers, const btCollisionObject* ignore)
    : origin_(ToBt(origin)),
      direction_(ToBt(unitDirection)),
      best_(std::min(maxDistance, kLongestRay)),
      layerMask_(layerMask),
      hitTriggers_(hitTriggers),
      ignore_(ignore) {
    // A zero component gets infinity, so EntersBox needs no special case: outside the slab both
    // limits are the same infinity and the box is missed, inside they are opposite and limit
    // nothing.
    for (int i = 0; i < 3; ++i) inverse_[i] = direction_[i] != 0.0f ? 1.0f / direction_[i] : kInfinity;
}

bool RayCaster::Cast(const btDbvtBroadphase& broadphase) {
    // Written as a negation so that a NaN length is turned away too.
    if (!(best_ > 0.0f)) return false;
    Walk(broadphase.m_sets[1].m_root);  // static objects, usually the nearest walls
    Walk(broadphase.m_sets[0].m_root);
    return hit_ != nullptr;
}

// Clips to [0, best_], so enter is 0 when the origin is inside the box, and boxes beyond the
// nearest hit so far fail.
bool RayCaster::EntersBox(const btVector3& lo, const btVector3& hi, float& enter) const {
    float t0 = 0.0f, t1 = best_;
    for (int i = 0; i < 3; ++i) {
        float a = (lo[i] - origin_[i]) * inverse_[i];
        float b = (hi[i] - origin_[i]) * inverse_[i];
        if (std::isnan(a) || std::isnan(b)) continue;  // parallel and on the slab's edge
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    enter = t0;
    return true;
}

void RayCaster::Walk(const btDbvtNode* root) {
    if (!root) return;
    struct Entry {
        const btDbvtNode* node;
        float enter;
    };
    // Keeps its room from ray to ray, one per thread.
    thread_local std::vector<Entry> stack;
    stack.clear();
    float enter;
    if (!EntersBox(root->volume.Mins(), root->volume.Maxs(), enter)) return;
    stack.push_back({root, enter});
    while (!stack.empty()) {
        const Entry e = stack.back();
        stack.pop_back();
        // best_ may have shrunk since this node was pushed.
        if (e.enter > best_) continue;
        if (e.node->isleaf()) {
            const auto* proxy = static_cast<const btBroadphaseProxy*>(e.node->data);
            TestObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            continue;
        }
        float ea, eb;
        const btDbvtNode* a = e.node->childs[0];
        const btDbvtNode* b = e.node->childs[1];
        const bool hitA = EntersBox(a->volume.Mins(), a->volume.Maxs(), ea);
        const bool hitB = EntersBox(b->volume.Mins(), b->volume.Maxs(), eb);
        // Push the farther child first, so the nearer one is looked at next.
        if (hitA && hitB) {
            if (ea < eb) {
                stack.push_back({b, eb});
                stack.push_back({a, ea});
            } else {
                stack.push_back({a, ea});
                stack.push_back({b, eb});
            }
        } else if (hitA) {
            stack.push_back({a, ea});
        } else if (hitB) {
            stack.push_back({b, eb});
        }
    }
}

bool RayCaster::Accepts(const ColliderSlot* collider) const {
    if (!collider) return false;
    const GameObject* go = collider->collider->gameObject();
    return go && (layerMask_ & (1 << go->layer())) != 0;
}

void RayCaster::TestObject(const btCollisionObject* object) {
    const auto* info = static_cast<const ObjectInfo*>(object->getUserPointer());
    if (!info || object == ignore_) return;
    if (info->kind == ObjectKind::Body) {
        const BodySlot& body = *info->body;
        const btCompoundShape* compound = body.compound.get();
        // Child i belongs to solids[i]; the smaller count keeps both lookups in range. Each child
        // is filtered by its own collider's layer.
        const int n = std::min(compound->getNumChildShapes(), static_cast<int>(body.solids.size()));
        for (int i = 0; i < n; ++i)
            if (Accepts(body.solids[i]))
                TestShape(object, compound->getChildShape(i),
                          object->getWorldTransform() * compound->getChildTransform(i), body.solids[i]);
        return;
    }
    if (info->kind == ObjectKind::Trigger && !hitTriggers_) return;
    if (Accepts(info->collider))
        TestShape(object, object->getCollisionShape(), object->getWorldTransform(), info->collider);
}

void RayCaster::TestShape(const btCollisionObject* object, const btCollisionShape* shape,
                          const btTransform& pose, ColliderSlot* collider) {
    float t = 0.0f;
    btVector3 normal(0, 0, 0);
    bool hit = false;
    const btMatrix3x3& basis = pose.getBasis();
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto* box = static_cast<const btBoxShape*>(shape);
            const btVector3 o = pose.invXform(origin_);
            // Vector times matrix applies the inverse rotation. A pose without scale keeps
            // lengths, so t is the same in box and world space.
            const btVector3 d = direction_ * basis;
            hit = RayBox(o, d, box->getHalfExtentsWithMargin(), t, normal);
            normal = basis * normal;
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = static_cast<const btSphereShape*>(shape)->getRadius();
            hit = RaySphere(origin_, direction_, pose.getOrigin(), r, t);
            if (hit) normal = (origin_ + direction_ * t - pose.getOrigin()) / r;
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* cap = static_cast<const btCapsuleShape*>(shape);
            const btVector3 o = pose.invXform(origin_);
            const btVector3 d = direction_ * basis;
            // Bullet's half height leaves out the round caps, just as RayCapsule's h does.
            hit = RayCapsule(o, d, cap->getUpAxis(), cap->getHalfHeight(), cap->getRadius(), t, normal);
            normal = basis * normal;
            break;
        }
        case EMPTY_SHAPE_PROXYTYPE:
            return;
        default: {
            // Other shapes go to Bullet with the ray ending at best_, so its fraction is of that
            // length: 0.25 with best_ = 40 is a distance of 10.
            const btVector3 to = origin_ + direction_ * best_;
            btCollisionWorld::ClosestRayResultCallback cb(origin_, to);
            cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), origin_),
                                            btTransform(btQuaternion::getIdentity(), to),
                                            const_cast<btCollisionObject*>(object), shape, pose, cb);
            if (cb.hasHit()) {
                hit = true;
                t = cb.m_closestHitFraction * best_;
                normal = cb.m_hitNormalWorld;
            }
            break;
        }
    }
    // A hit at exactly best_ still counts, so of two equal distances the later one tested wins.
    if (!hit || t > best_) return;
    best_ = t;
    // A normal too short to normalize is replaced by one facing back along the ray.
    normal_ = normal.fuzzyZero() ? -direction_ : normal.normalized();
    hit_ = collider;
}

}  // namespace platform::physics_detail
