/*
 * Works out where an upright capsule ends up when asked to move, using sweeps against obstacles
 * gathered once per move. Move first frees a displaced or resized capsule from overlaps, then
 * slides it, and if something blocks it sideways tries a second pass that is lifted, moved across
 * and set down. Each pass carries its own centre, flags and touches, so the losing one is simply
 * dropped. The kept pass stays in the mover, which is why ReportHits has to come after Move on the
 * same mover.
 */
#include "platform/physics/detail/CapsuleMover.h"

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/RayCaster.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace platform::physics_detail {

namespace {

// How far a move stops short of the contact its sweep found, metres.
constexpr float kBackoff = 0.001f;
// Normals with |y| below this are sides; above, floors (below) or ceilings (above).
constexpr float kSideNormalY = 0.05f;
// Leaving one obstacle can press the capsule into another, so PushFree repeats; this caps the
// rounds when it is wedged.
constexpr int kPushFreeIterations = 4;
// Compared with lengths (a micrometre) and also with squared lengths, where it amounts to a
// millimetre.
constexpr float kTiny = 1e-6f;

// The cast is unchecked: the slot's shape has to be a btCapsuleShape.
float CapsuleRadius(const ColliderSlot& s) {
    return static_cast<const btCapsuleShape&>(*s.shape).getRadius();
}
// Half of the cylinder part only; the distance from centre to tip is this plus the radius.
float CapsuleHalfHeight(const ColliderSlot& s) {
    return static_cast<const btCapsuleShape&>(*s.shape).getHalfHeight();
}
// Never less than a millimetre, even when the field is zero or negative, so the swept shape stays
// larger than the real one.
float SkinOf(const CharacterController& c) {
    return std::max(c.skinWidth, 0.001f);
}

Vec3 Horizontal(const Vec3& v) {
    return {v.x, 0.0f, v.z};
}

// Keeps the closest hit whose surface faces against the motion; surfaces the
// capsule slides along or moves away from do not stop it.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    // Unit direction of the sweep, set before the query because each result is tested against it.
    btVector3 direction;
    SweepHit hit;
    const btCollisionObject* object = nullptr;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The dot product is a cosine, so a surface almost parallel to the motion is ignored too.
        // Returning the unchanged fraction keeps the query open for surfaces further on.
        if (normal.dot(direction) > -1e-4f) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit.fraction = r.m_hitFraction;
        hit.point = FromBt(r.m_hitPointLocal);
        hit.normal = Vec::Normalized(FromBt(normal));
        hit.collider = PhysicsWorld::ColliderOf(
            r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        object = r.m_hitCollisionObject;
        return r.m_hitFraction;
    }
};

// Sums how deep the capsule sits in one obstacle, as the push that frees it.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    btVector3 push{0, 0, 0};
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet's contact distance is negative while the shapes overlap.
        const float depth = -cp.getDistance();
        if (depth <= 1e-4f) return 0;
        // Bullet's normal points from B towards A, so it is turned round when the capsule is B;
        // the push then leads out of the obstacle either way.
        const btVector3 out = a->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        const btVector3 candidate = out * depth;
        // Only the deepest contact with an obstacle counts: contacts 0.02 m and 0.03 m deep in one
        // floor push by 0.03, not 0.05.
        if (candidate.length2() > push.length2()) push = candidate;
        return 0;
    }
};

// Cheap test of a swept box against an object's broadphase box. Touching boxes count as
// overlapping; an object without a broadphase proxy is passed over.
bool BoxesOverlap(const btVector3& lo, const btVector3& hi, const btCollisionObject* o) {
    const btBroadphaseProxy* p = o->getBroadphaseHandle();
    if (!p) return false;
    return lo.x() <= p->m_aabbMax.x() && hi.x() >= p->m_aabbMin.x() && lo.y() <= p->m_aabbMax.y() &&
           hi.y() >= p->m_aabbMin.y() && lo.z() <= p->m_aabbMax.z() && hi.z() >= p->m_aabbMin.z();
}

}  // namespace

// Sizes and limits are read once here, so a mover serves one move with the settings of that
// moment. The skin widens the radius alone, which also lengthens the capsule by a skin at each
// end. A slope limit of 45 degrees gives a least normal height of 0.7071 - 0.0001 = 0.7070, the
// slack letting a slope of exactly 45 still pass.
CapsuleMover::CapsuleMover(PhysicsWorld& world, ColliderSlot& self, CharacterController& controller)
    : world_(world),
      self_(self),
      controller_(controller),
      sweepShape_(CapsuleRadius(self) + SkinOf(controller), 2.0f * CapsuleHalfHeight(self)),
      radius_(CapsuleRadius(self) + SkinOf(controller)),
      halfHeight_(CapsuleHalfHeight(self)),
      minWalkableY_(std::cos(std::clamp(controller.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad) - 1e-4f),
      candidates_(world.moverCandidates()) {}

bool CapsuleMover::Walkable(const Vec3& normal) const {
    return normal.y >= minWalkableY_;
}

// The round bottom of a capsule resting on a step's edge gets a tilted normal that says nothing
// about the step's top. So a short ray goes down 1 cm beyond the contact, away from the capsule,
// from 5 cm above it to 5 cm below, and the surface it finds decides.
bool CapsuleMover::StandsOn(const SweepHit& hit) const {
    if (Walkable(hit.normal)) return true;
    if (hit.normal.y <= kSideNormalY) return false;
    // Resting on an edge: walkable when the surface just past the edge is.
    const Vec3 past = hit.point - Vec::Normalized(Horizontal(hit.normal)) * 0.01f + Vectors::up * 0.05f;
    RayCaster probe(past, Vectors::down, 0.1f, Physics::kAllLayers, false, self_.object.get());
    return probe.Cast(world_.broadphase()) && Walkable(FromBt(probe.normal()));
}

// Finds the nearest obstacle facing the motion; the hit's collider stays null when there is none.
// `from` and `to` must differ, since their difference is normalised; Straight sees to that.
SweepHit CapsuleMover::Sweep(const Vec3& from, const Vec3& to) const {
    SweepHit best;
    const btVector3 a = ToBt(from), b = ToBt(to);
    const btVector3 reach(radius_, radius_ + halfHeight_, radius_);
    btVector3 lo = a, hi = a;
    lo.setMin(b);
    hi.setMax(b);
    lo -= reach;
    hi += reach;
    const btTransform start(btQuaternion::getIdentity(), a), end(btQuaternion::getIdentity(), b);
    SweepCallback cb;
    cb.direction = (b - a).normalized();
    for (btCollisionObject* o : candidates_) {
        if (!BoxesOverlap(lo, hi, o)) continue;
        // Starting from the best fraction so far lets the query discard anything further away than
        // the hit already found.
        cb.m_closestHitFraction = best.fraction;
        cb.hit = SweepHit();
        btCollisionWorld::objectQuerySingle(&sweepShape_, start, end, o, o->getCollisionShape(),
                                            o->getWorldTransform(), cb, 0.0f);
        if (cb.hit.collider && cb.hit.fraction < best.fraction) best = cb.hit;
    }
    return best;
}

// Flags depend on the normal's height alone, not on the slope limit: an 80 degree slope has y =
// 0.17 and still sets Below, so the controller counts as grounded on it.
void CapsuleMover::Record(Pass& pass, const SweepHit& hit, const Vec3& direction) const {
    const Vec3& n = hit.normal;
    if (n.y > kSideNormalY)
        pass.flags = pass.flags | CollisionFlags::Below;
    else if (n.y < -kSideNormalY)
        pass.flags = pass.flags | CollisionFlags::Above;
    else
        pass.flags = pass.flags | CollisionFlags::Sides;
    if (!hit.collider) return;
    VELMOOR_ASSERT(pass.touchCount < kMaxTouches, "a pass swept more often than it has room for");
    if (pass.touchCount < kMaxTouches)
        pass.touches[static_cast<size_t>(pass.touchCount++)] = {hit.collider->collider, hit.point, n,
                                                                direction};
}

// Too short a motion counts as no hit and leaves both `pass` and `hitOut` untouched.
bool CapsuleMover::Straight(Pass& pass, const Vec3& motion, SweepHit* hitOut) const {
    const float length = Vec::Magnitude(motion);
    if (length < kTiny) return false;
    const SweepHit hit = Sweep(pass.centre, pass.centre + motion);
    if (!hit.collider) {
        pass.centre += motion;
        return false;
    }
    // With a motion of 0.5 m and a hit at fraction 0.4, the capsule goes 0.2 - 0.001 = 0.199 m.
    // The clamp keeps a hit closer than the back-off from moving it backwards.
    pass.centre += motion * (std::max(0.0f, hit.fraction * length - kBackoff) / length);
    Record(pass, hit, motion / length);
    if (hitOut) *hitOut = hit;
    return true;
}

void CapsuleMover::Slide(Pass& pass, const Vec3& motion) const {
    Vec3 remaining = motion;
    Vec3 planes[kSlideIterations];
    int planeCount = 0;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = Vec::Magnitude(remaining);
        if (length < kTiny) break;
        SweepHit hit;
        if (!Straight(pass, remaining, &hit)) break;
        // Must match the distance Straight really went, or the remainder would be too long or too
        // short.
        const float travelled = std::max(0.0f, hit.fraction * length - kBackoff);
        Vec3 left = remaining * (1.0f - travelled / length);
        // A slope too steep to walk is a wall: slide along it, never up it.
        Vec3 plane = hit.normal;
        // Takes in walls and slopes over the limit but leaves out ceilings, which keep their true
        // normal.
        const bool steep = !Walkable(plane) && plane.y > -kSideNormalY;
        if (steep) {
            // Flattening the normal means the projection below can't turn sideways motion into
            // climbing.
            const Vec3 flat = Vec::Normalized(Horizontal(plane));
            if (flat != Vec3(0.0f)) plane = flat;
            // Judged before the projection removes the blocked part; this flag is what makes Move
            // try a step.
            if (Vec::SqrMagnitude(Horizontal(left)) > kTiny) pass.blockedSideways = true;
        }
        // Removes the part going into the surface: (0.3, 0, 0.4) against a wall with normal (-1,
        // 0, 0) leaves (0, 0, 0.4).
        left -= plane * Vec::Dot(left, plane);
        for (int p = 0; p < planeCount; ++p) {
            if (Vec::Dot(left, planes[p]) >= -kTiny) continue;
            // Caught between two surfaces: go along their crease, or stop.
            const Vec3 crease = Vec::Cross(planes[p], plane);
            // This is the squared length, which the projection needs because the crease is not
            // unit length. Nearly parallel planes have no usable crease, so the motion stops.
            const float creaseLength = Vec::SqrMagnitude(crease);
            left = creaseLength > kTiny ? crease * (Vec::Dot(crease, left) / creaseLength) : Vec3(0.0f);
        }
        planes[planeCount++] = plane;
        if (steep && left.y > 0.0f) left.y = 0.0f;
        // Never turn back against the requested motion.
        if (Vec::Dot(left, motion) <= 0.0f) break;
        remaining = left;
    }
}

// Tests the capsule's real shape, without the skin, against the gathered obstacles and shifts
// `centre` by the sum of their pushes until the total is under 0.1 mm.
void CapsuleMover::PushFree(Vec3& centre) {
    btCollisionObject& me = *self_.object;
    for (int i = 0; i < kPushFreeIterations; ++i) {
        // The contact test reads the pose from the object itself, so each round has to write the
        // new centre first.
        me.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
        btVector3 push(0, 0, 0);
        for (btCollisionObject* o : candidates_) {
            OverlapCallback cb;
            cb.self = &me;
            world_.bullet().contactPairTest(&me, o, cb);
            push += cb.push;
        }
        if (push.length2() < 1e-8f) break;
        // A thousandth extra so that rounding does not leave it still touching.
        centre += FromBt(push) * (1.0f + 1e-3f);
    }
}

CollisionFlags CapsuleMover::Move(const Vec3& motion, Vec3& velocity) {
    Transform* t = controller_.transform();
    const float length = Vec::Magnitude(motion);
    const float dt = Engine::Current() ? Engine::Current()->time().deltaTime : 0.0f;
    // Keeps the previous flags, so a grounded controller stays grounded through a tiny move. No
    // pass is stored, so ReportHits then has nothing to report.
    if (length < std::max(controller_.minMoveDistance, kTiny)) {
        velocity = Vec3(0.0f);
        return controller_.collisionFlags();
    }

    const Vec3 start = FromBt(self_.object->getWorldTransform().getOrigin());
    const float step = std::max(0.0f, controller_.stepOffset);
    // Must cover the lifted try as well, hence the step height; later sweeps see only what is
    // gathered here.
    const btVector3 reach(radius_ + 0.05f, radius_ + halfHeight_ + step + 0.05f, radius_ + 0.05f);
    btVector3 lo = ToBt(start), hi = ToBt(start);
    lo.setMin(ToBt(start + motion));
    hi.setMax(ToBt(start + motion));
    world_.GatherSolids(lo - reach, hi + reach, self_.object.get(), candidates_);

    Vec3 centre = start;
    // Skipped when neither the transform nor the key has changed since the last Move settled the
    // capsule.
    if (self_.settledVersion != t->worldVersion() || !(self_.settledKey == self_.key)) PushFree(centre);

    Pass slide;
    slide.centre = centre;
    Slide(slide, motion);
    Pass chosen = std::move(slide);

    const Vec3 across = Horizontal(motion);
    // Ground met by this slide counts as well as ground from the previous move; without either, an
    // airborne capsule is not lifted onto a ledge.
    const bool wasGrounded = controller_.isGrounded() || HasFlags(chosen.flags, CollisionFlags::Below);
    if (chosen.blockedSideways && step > 0.0f && wasGrounded && Vec::SqrMagnitude(across) > kTiny) {
        Pass stepped;
        stepped.centre = centre;
        Straight(stepped, Vectors::up * step);
        // A low ceiling can cut the lift short, so the height really gained is measured.
        const float lifted = stepped.centre.y - centre.y;
        Slide(stepped, across);
        const float progress = Vec::Magnitude(Horizontal(stepped.centre - centre));
        const float slideProgress = Vec::Magnitude(Horizontal(chosen.centre - centre));
        // Lifted, it gets no further (a wall, not a step): no need to set it down.
        if (progress > slideProgress + 1e-4f) {
            SweepHit ground;
            // Undoes the lift and adds the downward part of the motion: lifted 0.3 with motion.y =
            // -0.05 drops up to 0.35.
            const float drop = lifted + std::max(0.0f, -motion.y);
            const bool landed = Straight(stepped, Vectors::down * drop, &ground) && StandsOn(ground);
            // The step offset limits how high above the feet the new support may be.
            const float feet = centre.y - halfHeight_ - radius_;
            // The curved bottom can catch an edge higher than the lift itself, so the contact
            // height is checked too: with feet at 0.02 and a step of 0.3, support up to 0.321 is
            // accepted.
            if (landed && ground.point.y - feet <= step + 1e-3f) chosen = std::move(stepped);
        }
    }

    // Measured from the pose before PushFree, so position and velocity include the push. It is
    // applied as an offset because the capsule's middle need not be the object's position.
    const Vec3 moved = chosen.centre - start;
    t->SetPosition(t->position() + moved);
    // Read after SetPosition, so that the next Move does not take this move's own write for an
    // outside change.
    self_.settledVersion = t->worldVersion();
    self_.settledKey = self_.key;
    velocity = dt > 0.0f ? moved / dt : Vec3(0.0f);
    moveLength_ = Vec::Magnitude(moved);
    result_ = std::move(chosen);
    return result_.flags;
}

void CapsuleMover::ReportHits() {
    Engine* engine = Engine::Current();
    GameObject* go = controller_.gameObject();
    if (!engine || !go) return;
    const auto touches = std::span(result_.touches).first(static_cast<size_t>(result_.touchCount));
    for (size_t t = 0; t < touches.size(); ++t) {
        const Touch& touch = touches[t];
        Collider* other = touch.collider.get();
        const auto seen = [&](const Touch& earlier) { return earlier.collider.get() == other; };
        // Reports a collider with its earliest touch and skips later ones, as well as references
        // that no longer give a collider.
        if (!other || std::any_of(touches.begin(), touches.begin() + static_cast<long>(t), seen)) continue;
        ControllerColliderHit hit;
        hit.controller = &controller_;
        hit.collider = other;
        hit.rigidbody = other->attachedRigidbody();
        hit.gameObject = other->gameObject();
        hit.point = touch.point;
        hit.normal = touch.normal;
        hit.moveDirection = touch.direction;
        hit.moveLength = moveLength_;
        // Checked again for every hit, because an earlier callback may have destroyed or
        // deactivated the object.
        if (go->destroyed() || !go->activeInHierarchy()) return;
        // Indexing with a fresh size each round keeps the loop valid when a callback adds or
        // removes components.
        for (size_t i = 0; i < go->components().size(); ++i) {
            Behaviour* b = go->components()[i]->AsBehaviour();
            if (!b || !b->IsAwake() || b->IsDestroying()) continue;
            engine->CallHook(b, "OnControllerColliderHit", [&] { b->OnControllerColliderHit(hit); });
        }
    }
}

}  // namespace platform::physics_detail
