/*
 * Keeps a Bullet dynamics world in step with the colliders, bodies and joints of the scene.
 * Components entering or leaving mostly just fill or drop a slot and set dirty flags; Sync later
 * compares each slot with its component and builds, moves or replaces the Bullet objects. Step
 * runs Sync, feeds in the gathered forces, advances Bullet by one step, writes poses back to the
 * transforms and then turns contact points into enter, stay and exit callbacks. Queries and body
 * setters go through SyncForQuery first, so they work on Bullet objects that already exist. Solid
 * colliders under a body become children of its compound shape, while the rest own a collision
 * object each.
 */
#include "platform/physics/detail/PhysicsWorld.h"

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/detail/SlotVector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/CapsuleMover.h"
#include "platform/physics/detail/RayCaster.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

namespace platform::physics_detail {

namespace {

// The first world constructed takes this place and gives it up in its destructor. A second world
// made meanwhile works but is not returned by Current.
PhysicsWorld* current = nullptr;

// Contacts closer than this count as touching for collision callbacks.
constexpr float kTouchDistance = 0.005f;
// Bullet's default collision margin; thin boxes get a smaller one.
constexpr float kBoxMargin = 0.04f;
// A compound child moved less than this relative to its body is left alone.
constexpr float kChildPoseTolerance = 1e-4f;
// Radius of the sphere a fast body is swept with, as a share of its thinnest extent
// (a sphere of 0.5 would just fit).
constexpr float kSweptSphereShare = 0.4f;

// Objects entered here carry their slot's ObjectInfo as user pointer. The result is null for a
// null object or one without that pointer, so callers check it before use.
ObjectInfo* InfoOf(const btCollisionObject* o) {
    return o ? static_cast<ObjectInfo*>(o->getUserPointer()) : nullptr;
}

// A trigger owned by a body has `body` set too, so it counts as having one even though its kind is
// Trigger.
bool HasBody(const ObjectInfo& i) {
    return i.body || i.kind == ObjectKind::Character;
}

// The kind is tested first because `body` is null for static colliders and characters. A kinematic
// body does not count as moving here, since nothing pushes it.
bool MovingBody(const ObjectInfo& i) {
    return i.kind == ObjectKind::Body && !i.body->kinematic && i.body->hasSolids();
}

// Which pairs of objects Bullet should look at: pairs that can trip a trigger (a
// trigger with a body or character on one side) and solid pairs with a moving body.
// Characters find their own contacts with sweeps, so they pair only with bodies.
bool ShouldPair(const ObjectInfo& a, const ObjectInfo& b) {
    // A trigger on a body would otherwise report the solids of that same body for as long as both
    // exist. Static colliders have a null body, so two of them do not match here.
    if (a.body && a.body == b.body) return false;
    // Two ownerless triggers, or an ownerless trigger and a static solid, give false: nothing on
    // either side can walk in. A body without solids still passes this line; only the solid rules
    // below turn it away.
    if (a.kind == ObjectKind::Trigger || b.kind == ObjectKind::Trigger) return HasBody(a) || HasBody(b);
    if (a.kind == ObjectKind::Body && !a.body->hasSolids()) return false;
    if (b.kind == ObjectKind::Body && !b.body->hasSolids()) return false;
    // Static against static, kinematic against static, and character against static all end as
    // false, which spares Bullet the contact work for pairs it could not push apart anyway.
    return MovingBody(a) || MovingBody(b);
}

// Bullet asks this in place of its group and mask test when two boxes overlap. The answer depends
// on the kind, owner and kinematic state at that moment, so an object whose answers change has to
// leave the world and enter it again.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ObjectInfo* a = InfoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const ObjectInfo* b = InfoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        return a && b && ShouldPair(*a, *b);
    }
};

Vec3 AbsVec(const Vec3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Gathers the fields a shape is built from, so that comparing two keys tells whether it must be
// rebuilt. The first number differs per shape type, which keeps a sphere's numbers from matching a
// capsule's. World scale is not in the key; SyncCollider compares it separately. A field that
// affects BuildShape but is missing here would change without effect.
inline ShapeKey KeyOf(const Collider& c) {
    ShapeKey k;
    k.trigger = c.isTrigger && c.shape() != ColliderShape::Character;
    auto put = [&](std::initializer_list<float> values) {
        size_t i = 0;
        for (float v : values) k.numbers[i++] = v;
    };
    switch (c.shape()) {
        case ColliderShape::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            put({0, b.center.x, b.center.y, b.center.z, b.size.x, b.size.y, b.size.z});
            break;
        }
        case ColliderShape::Sphere: {
            const auto& s = static_cast<const SphereCollider&>(c);
            put({1, s.center.x, s.center.y, s.center.z, s.radius});
            break;
        }
        case ColliderShape::Capsule: {
            const auto& s = static_cast<const CapsuleCollider&>(c);
            put({2, s.center.x, s.center.y, s.center.z, s.radius, s.height, static_cast<float>(s.direction)});
            break;
        }
        case ColliderShape::Mesh: {
            const auto& m = static_cast<const MeshCollider&>(c);
            const Mesh* mesh = m.mesh();
            put({3});
            k.mesh = mesh;
            // The version is part of the key because the pointer stays the same when a mesh's
            // contents are edited in place.
            k.meshVersion = mesh ? mesh->version() : 0;
            k.convex = m.convex;
            break;
        }
        case ColliderShape::Character: {
            const auto& cc = static_cast<const CharacterController&>(c);
            put({4, cc.center.x, cc.center.y, cc.center.z, cc.radius, cc.height});
            break;
        }
    }
    return k;
}

// The collider's local offset, which shapes are placed at.
Vec3 CenterOf(const Collider& c) {
    switch (c.shape()) {
        case ColliderShape::Box:
            return static_cast<const BoxCollider&>(c).center;
        case ColliderShape::Sphere:
            return static_cast<const SphereCollider&>(c).center;
        case ColliderShape::Capsule:
            return static_cast<const CapsuleCollider&>(c).center;
        case ColliderShape::Character:
            return static_cast<const CharacterController&>(c).center;
        // Mesh vertices already hold their place relative to the transform, so there is no further
        // offset.
        case ColliderShape::Mesh:
            return Vec3(0.0f);
    }
    return Vec3(0.0f);
}

// World pose of a collider's shape. Character capsules stay upright.
btTransform PoseOf(const Collider& c) {
    // The pose holds no scale, since Bullet transforms are only rotation and position; BuildShape
    // puts the scale into the shape's size. For a character the centre is scaled but not turned:
    // at position (0,1,0) with centre (0,1,0) and scale 2 the capsule sits at (0,3,0), whatever
    // the rotation.
    const Transform* t = c.transform();
    if (c.shape() == ColliderShape::Character)
        return btTransform(btQuaternion::getIdentity(),
                           ToBt(t->position() + Vec::Scale(CenterOf(c), t->lossyScale())));
    return btTransform(ToBt(t->rotation()), ToBt(t->TransformPoint(CenterOf(c))));
}

// The body's origin is the transform's position, and Bullet takes a body's origin as its centre of
// mass. Colliders set off to one side therefore do not shift the centre of mass.
btTransform BodyPose(const Rigidbody& b) {
    const Transform* t = b.transform();
    return btTransform(ToBt(t->rotation()), ToBt(t->position()));
}

bool SamePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > kChildPoseTolerance * kChildPoseTolerance) return false;
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. It is the cosine of half the angle between the two: a tolerance of 1e-4 lets turns
    // below about 1.6 degrees count as the same pose.
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::fabs(std::fabs(qa.dot(qb)) - 1.0f) < kChildPoseTolerance;
}

// Keeps the order of the remaining entries and does nothing when the value is absent. Detach
// relies on the latter, as it tries the trigger list for solids too.
template <class T>
void EraseValue(std::vector<T*>& v, T* value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

// The behaviours that hear about a collider's contacts: those of its object and
// those of its body's object. Disabled ones too, so a callback may enable them.
template <class F>
void SendTo(Collider* self, const char* hook, F&& call) {
    Engine* engine = Engine::Current();
    if (!engine || !self || !self->gameObject()) return;
    // When the body sits on the collider's own object the second entry stays null, so its
    // behaviours are not called twice.
    GameObject* objects[2] = {self->gameObject(), nullptr};
    if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != objects[0])
        objects[1] = body->gameObject();
    for (GameObject* go : objects) {
        // Tested as each object's turn comes, not up front: callbacks on the first object may
        // destroy or deactivate the body's object, which then hears nothing.
        if (!go || go->destroyed() || !go->activeInHierarchy()) continue;
        // By index: a callback may add components.
        for (size_t i = 0; i < go->components().size(); ++i) {
            Behaviour* b = go->components()[i]->AsBehaviour();
            if (!b || !b->IsAwake() || b->IsDestroying()) continue;
            engine->CallHook(b, hook, [&] { call(*b); });
        }
    }
}

}  // namespace

// The Bullet world keeps plain pointers to the configuration, dispatcher, broadphase and solver,
// so these are made first and have to outlive it. The pair filter is in place before the first
// object enters, because pairs are judged as boxes meet.
PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    // Pairs whose boxes parted are dropped in the step they part, not a tenth of them
    // a step: a lingering pair keeps its last contact points (a box taken straight
    // back out along its contact normal only reads as deeper in), and its contact
    // would never end.
    broadphase_->m_cupdates = 100;
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    filter_ = std::make_unique<PairFilter>();
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBt(gravity_));
    // Static colliders keep their boxes until we move them ourselves.
    world_->setForceUpdateAllAabbs(false);
    if (!current) current = this;
}

// Called through the watcher registered in Add. It only queues the slot, since a transform may
// change many times between two syncs; the flag keeps it in the queue at most once until Sync
// clears both.
void ColliderSlot::TransformChanged() {
    if (moved) return;
    moved = true;
    world->moved_.push_back(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Joints go first because their constraints refer to the rigid bodies, then colliders, whose
    // Detach still reaches into their owner's slot, then the bodies. Each component's slot_ is
    // cleared so that it does not point at a freed slot.
    for (auto& j : joints_) {
        Untie(*j);
        j->joint->slot_ = nullptr;
    }
    for (auto& c : colliders_) {
        Detach(*c);
        c->collider->slot_ = nullptr;
    }
    for (auto& b : bodies_) {
        RemoveBodyFromWorld(*b);
        b->body->slot_ = nullptr;
    }
    joints_.clear();
    colliders_.clear();
    bodies_.clear();
    // Released by hand while the dispatcher, broadphase and solver it points at are still alive.
    world_.reset();
    if (current == this) current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return current;
}

// Finds the slot a contact point belongs to. For a body the index is a place in `solids`, which
// RebuildBody keeps in the same order as the compound's children. An index outside that range, as
// from a body that carries its single shape directly, can be resolved only when there is one
// solid; otherwise the result is null and CollectContacts skips the point.
ColliderSlot* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    const ObjectInfo* info = InfoOf(object);
    if (!info) return nullptr;
    if (info->kind != ObjectKind::Body) return info->collider;
    const auto& solids = info->body->solids;
    if (childIndex >= 0 && static_cast<size_t>(childIndex) < solids.size()) return solids[childIndex];
    return solids.size() == 1 ? solids[0] : nullptr;
}

// A component enters on OnEnable and leaves on OnDisable, which the engine keeps in
// pairs: a second entry or a leaving without an entry is a mistake of ours.
void PhysicsWorld::Add(Collider* c) {
    VELMOOR_ASSERT(!c->slot_, "a collider entered the physics world twice");
    if (c->slot_) return;
    // Slots live on the heap, so the pointers held by components, owners, the moved list and
    // Bullet's user pointers stay good when the vector grows.
    auto slot = std::make_unique<ColliderSlot>();
    slot->world = this;
    slot->collider = c;
    slot->index = colliders_.size();
    slot->info.collider = slot.get();
    c->slot_ = slot.get();
    c->transform()->AddWatcher(*slot);
    colliders_.push_back(std::move(slot));
    // A new slot is not in the moved list, so the next Sync has to walk all colliders to find it
    // and build its shape.
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Collider* c) {
    ColliderSlot* s = c->slot_;
    VELMOOR_ASSERT(s, "a collider left the physics world without having entered it");
    if (!s) return;
    // Takes the collider out of Bullet and out of its owner's lists while the slot and its shape
    // still exist; both are freed with EraseSlot below.
    Detach(*s);
    // Sync walks this list by plain pointer, so a queued slot must leave it before it is freed.
    if (s->moved) std::erase(moved_, s);
    c->slot_ = nullptr;
    detail::EraseSlot(colliders_, s);
    structureDirty_ = true;
}

void PhysicsWorld::Add(Rigidbody* b) {
    VELMOOR_ASSERT(!b->slot_, "a body entered the physics world twice");
    if (b->slot_) return;
    auto slot = std::make_unique<BodySlot>();
    slot->body = b;
    slot->index = bodies_.size();
    slot->info.kind = ObjectKind::Body;
    slot->info.body = slot.get();
    b->slot_ = slot.get();
    bodies_.push_back(std::move(slot));
    // No Bullet body is made yet; SyncBody does that. Owners have to be looked up anew because the
    // body may now be the nearest one above colliders that are static or belong to a body further
    // up.
    ownersDirty_ = structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody* b) {
    BodySlot* s = b->slot_;
    VELMOOR_ASSERT(s, "a body left the physics world without having entered it");
    if (!s) return;
    // Constraints hold references to the Bullet body this slot owns, so they are taken down before
    // it goes.
    for (auto& j : joints_)
        if (j->bodyA == s || j->bodyB == s) Untie(*j);
    // Its colliders become static (or find another body) on the next sync.
    for (ColliderSlot* c : s->solids) {
        // Solids have no collision object of their own, only a place in the compound, so clearing
        // the link is enough. With `built` false, SyncCollider builds and attaches them again
        // under whatever owner it finds.
        c->owner = nullptr;
        c->childIndex = -1;
        c->built = false;
    }
    // Walks a copy, because Detach erases each collider from the list it came from. Unlike solids,
    // triggers have their own object in the Bullet world, so they need the full Detach.
    const std::vector<ColliderSlot*> triggers = s->triggers;
    for (ColliderSlot* c : triggers) {
        Detach(*c);
        c->owner = nullptr;
        c->built = false;
    }
    s->solids.clear();
    // The slot owns the rigid body, so the world must let go of it before the slot is erased.
    RemoveBodyFromWorld(*s);
    b->slot_ = nullptr;
    detail::EraseSlot(bodies_, s);
    ownersDirty_ = structureDirty_ = true;
}

void PhysicsWorld::Add(Joint* j) {
    VELMOOR_ASSERT(!j->slot_, "a joint entered the physics world twice");
    if (j->slot_) return;
    auto slot = std::make_unique<JointSlot>();
    slot->joint = j;
    slot->index = joints_.size();
    j->slot_ = slot.get();
    joints_.push_back(std::move(slot));
    // The constraint is not made here: SyncJoint ties it at the end of the next Sync, when the
    // bodies on both sides have their Bullet objects.
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Joint* j) {
    JointSlot* s = j->slot_;
    VELMOOR_ASSERT(s, "a joint left the physics world without having entered it");
    if (!s) return;
    Untie(*s);
    j->slot_ = nullptr;
    detail::EraseSlot(joints_, s);
}

// Enters the components that are already active and enabled, as their OnEnable would. Disabled
// ones are passed over and enter when they are enabled, which keeps entries and exits in pairs.
// Calling this when a component has already entered trips the assert in Add.
void PhysicsWorld::AdoptScenes() {
    Engine* engine = Engine::Current();
    if (!engine) return;
    for (const auto& scene : engine->scenes())
        for (const auto& go : scene->objects()) {
            if (!go->activeInHierarchy() || go->destroyed()) continue;
            for (const auto& comp : go->components()) {
                Behaviour* b = comp->AsBehaviour();
                if (!b || !b->isActiveAndEnabled()) continue;
                if (auto* c = b->As<Collider>()) Add(c);
                if (auto* r = b->As<Rigidbody>()) Add(r);
                if (auto* j = b->As<Joint>()) Add(j);
            }
        }
}

// The nearest body at or above the collider wins. A body that has not entered the world has no
// slot and is passed over, so its colliders go to one further up, or become static. Characters
// never belong to a body, even when parented to one.
BodySlot* PhysicsWorld::FindOwner(const Collider& c) const {
    if (c.shape() == ColliderShape::Character) return nullptr;
    for (const Transform* t = c.transform(); t; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            if (auto* r = comp->As<Rigidbody>(); r && r->slot_) return r->slot_;
    return nullptr;
}

// Lets many queries in one stage share a single sync. While the stage stays the same and no
// component has set the structure flag, a transform changed since the last sync is not picked up
// here.
void PhysicsWorld::SyncForQuery() {
    if (structureDirty_ || syncedStage_ != stage_) Sync();
}

// The order matters. Bodies come first, since colliders measure their offset from the owner's
// Bullet pose. Colliders follow and may ask for a rebuild, so rebuilding waits until all of them
// are done. Joints come last because they need finished bodies at their current poses.
void PhysicsWorld::Sync() {
    const bool resolveOwners = ownersDirty_;
    ownersDirty_ = false;
    for (auto& b : bodies_) SyncBody(*b);
    if (structureDirty_ || resolveOwners) {
        for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i], resolveOwners);
    } else {
        // The moved ones for their pose; the others only for their fields, which game
        // code writes directly (a crouch changes the height, a pickup turns a trigger).
        for (size_t i = 0; i < moved_.size(); ++i) SyncCollider(*moved_[i], false);
        for (size_t i = 0; i < colliders_.size(); ++i)
            if (ColliderSlot& s = *colliders_[i]; !s.moved && ShapeChanged(s)) SyncCollider(s, false);
    }
    // Cleared only after the pass above, which uses the flag to avoid treating a moved collider a
    // second time.
    for (ColliderSlot* s : moved_) s->moved = false;
    moved_.clear();
    for (auto& b : bodies_) {
        // A rebuild applies the fields itself, so the call after it normally finds nothing changed
        // and returns at once.
        if (b->needsRebuild) RebuildBody(*b);
        ApplyBodyFields(*b, false);
    }
    for (auto& j : joints_) SyncJoint(*j);
    structureDirty_ = false;
    syncedStage_ = stage_;
}

void PhysicsWorld::SyncBody(BodySlot& b) {
    Rigidbody& rb = *b.body;
    // First sync of this body: it gets an empty compound and zero mass just so that it exists. The
    // rebuild asked for here supplies the shapes, mass and flags, and puts it into the world.
    if (!b.rigid) {
        b.compound = std::make_unique<btCompoundShape>();
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, b.compound.get());
        b.rigid = std::make_unique<btRigidBody>(info);
        b.rigid->setUserPointer(&b.info);
        b.needsRebuild = true;
    }
    const Transform* t = rb.transform();
    // WriteBack records the version its own write produced, so only a move made by something else
    // gets past this line. Without that, each simulated step would look like a teleport.
    if (t->worldVersion() == b.writtenVersion) return;
    // Moved by game code (or new): kinematic bodies follow, moving ones teleport.
    const btTransform pose = BodyPose(rb);
    b.rigid->setWorldTransform(pose);
    // Bullet works out a kinematic body's velocity from the gap between its interpolation pose and
    // its new pose. That gap is kept for kinematic bodies, so they push what they touch, and
    // closed for moving ones, so that a teleport adds no speed.
    if (!b.kinematic) b.rigid->setInterpolationWorldTransform(pose);
    b.rigid->activate(true);
    if (b.inWorld) world_->updateSingleAabb(b.rigid.get());
    b.writtenVersion = t->worldVersion();
    for (ColliderSlot* c : b.solids) c->seenVersion = ~uint64_t(0);  // recheck their offsets
}

// True also for slots not built yet, or released by a body that left. A change of scale is not
// seen here; it arrives with the transform's version in SyncCollider.
bool PhysicsWorld::ShapeChanged(const ColliderSlot& s) {
    return !s.built || !(KeyOf(*s.collider) == s.key);
}

// Ends in one of three ways: nothing changed and it returns; the shape or the owner changed and
// the collider is taken out and attached afresh; or only the pose changed and it is moved in
// place, or its body marked for a rebuild.
void PhysicsWorld::SyncCollider(ColliderSlot& s, bool resolveOwner) {
    Collider& c = *s.collider;
    const Transform* t = c.transform();
    const uint64_t version = t->worldVersion();
    const bool moved = version != s.seenVersion;
    const ShapeKey key = KeyOf(c);
    bool rebuild = !s.built || !(key == s.key);
    if (moved) {
        // The scale is read only after a move, as it cannot change without the transform's version
        // changing. The absolute value is taken because a mirrored object still needs positive
        // sizes.
        const Vec3 scale = AbsVec(t->lossyScale());
        if (scale != s.scale) {
            s.scale = scale;
            rebuild = true;
        }
    }
    // Finding the owner walks up the hierarchy and through components, so it is done only when
    // something could have changed the answer; otherwise the last owner stands.
    BodySlot* owner = (resolveOwner || moved || rebuild) ? FindOwner(c) : s.owner;
    if (!rebuild && !moved && owner == s.owner) return;
    s.seenVersion = version;
    if (rebuild || owner != s.owner) {
        // Detach has to run before the next lines: it signs the slot off from the old owner, and
        // it drops the collision object that points at the old shape. Key and owner are then set
        // before BuildShape, which reads both.
        Detach(s);
        s.key = key;
        s.owner = owner;
        if (rebuild) BuildShape(s);
        Attach(s);
        return;
    }
    if (s.object) {
        // Both places matter: bodies that rested on the collider where it was must start to fall,
        // and those where it now is must be pushed.
        const Bounds before = s.bounds;
        PlaceStandalone(s);
        if (IsFixed(s)) {
            WakeBodiesAround(before);
            WakeBodiesAround(s.bounds);
        }
    } else if (s.owner && s.childIndex >= 0 && s.owner->rigid) {
        // Compares the collider's pose relative to its body with the one stored in the compound.
        // When both move together nothing changes: a body at x 5 with a collider at 7 gives 2, and
        // so do 8 and 10. Only a real shift within the body leads to a rebuild.
        const btTransform rel = s.owner->rigid->getWorldTransform().inverse() * PoseOf(c);
        if (!SamePose(rel, s.owner->compound->getChildTransform(s.childIndex))) s.owner->needsRebuild = true;
    }
}

// Sizes and vertices are multiplied by the world scale here, as the pose cannot carry it. On
// return `shape` is set in each case, a mesh collider without triangles getting an empty shape, so
// Attach and PlaceStandalone use it unchecked.
void PhysicsWorld::BuildShape(ColliderSlot& s) {
    const Collider& c = *s.collider;
    const Vec3 sc = s.scale;
    s.meshArray.reset();
    s.meshVertices.clear();
    s.meshIndices.clear();
    s.shape.reset();
    switch (c.shape()) {
        case ColliderShape::Box: {
            const Vec3 half = AbsVec(Vec::Scale(static_cast<const BoxCollider&>(c).size, sc)) * 0.5f;
            auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
            const float smallest = std::min({half.x, half.y, half.z});
            // The margin is half the smallest half extent, held between 0.001 and kBoxMargin: a
            // half extent of 0.02 gives 0.01, while 0.5 gives 0.25, cut to 0.04. Bullet's
            // setMargin shrinks the inner box to match, so the outer size stays as asked.
            box->setMargin(std::clamp(smallest * 0.5f, 0.001f, kBoxMargin));
            s.shape = std::move(box);
            break;
        }
        case ColliderShape::Sphere: {
            // A Bullet sphere has one radius, so an uneven scale takes its largest axis: radius
            // 0.5 at scale (1,3,2) becomes 1.5. The floor of 0.001 keeps a zero radius from making
            // a shape without size.
            const float r =
                std::fabs(static_cast<const SphereCollider&>(c).radius) * std::max({sc.x, sc.y, sc.z});
            s.shape = std::make_unique<btSphereShape>(std::max(r, 0.001f));
            break;
        }
        case ColliderShape::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            // Clamped because it indexes the scale. The other two axes follow by wrapping round:
            // for axis 1 they are 2 and 0, and the larger of their scales widens the radius.
            const int axis = std::clamp(cap.direction, 0, 2);
            const float along = sc[axis];
            const float across = std::max(sc[(axis + 1) % 3], sc[(axis + 2) % 3]);
            const float r = std::max(std::fabs(cap.radius) * across, 0.001f);
            // Bullet's capsule height leaves out the round caps, while the collider's height
            // includes them. Height 2 with radius 0.5 gives a cylinder of 1; height 0.8 with the
            // same radius would give -0.2, so it becomes 0 and the capsule is a sphere.
            const float cylinder = std::max(0.0f, std::fabs(cap.height) * along - 2.0f * r);
            if (axis == 0)
                s.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 1)
                s.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            else
                s.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            break;
        }
        case ColliderShape::Character: {
            const auto& cc = static_cast<const CharacterController&>(c);
            // The character's capsule stands along y, so only the x and z scales widen it and only
            // y stretches it.
            const float r = std::max(std::fabs(cc.radius) * std::max(sc.x, sc.z), 0.001f);
            const float cylinder = std::max(0.0f, std::fabs(cc.height) * sc.y - 2.0f * r);
            s.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
        }
        case ColliderShape::Mesh: {
            const auto* mesh = static_cast<const Mesh*>(s.key.mesh);
            if (!mesh || mesh->indices.size() < 3) {
                Debug::LogWarning("MeshCollider:: the one on '" + c.objectName() +
                                  "' has no mesh with triangles; give it a sharedMesh or a MeshFilter.");
                s.shape = std::make_unique<btEmptyShape>();
                break;
            }
            const bool wantsConvex = s.key.convex;
            bool convex = wantsConvex;
            // Bullet's triangle mesh shape is meant for objects that are not simulated and cannot
            // supply an inertia, so a mesh on a moving body falls back to its hull.
            if (!convex && s.owner && !s.owner->body->isKinematic) {
                Debug::LogError(
                    "MeshCollider:: the one on '" + c.objectName() +
                    "' belongs to a moving Rigidbody but is not convex; it collides as its convex "
                    "hull. Set convex, or make the body kinematic.");
                convex = true;
            }
            if (convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Passing false skips working out the bounds again for each point; recalcLocalAabb
                // then does it once for the whole hull.
                for (const Vec3& v : mesh->vertices) hull->addPoint(ToBt(Vec::Scale(v, sc)), false);
                hull->recalcLocalAabb();
                s.shape = std::move(hull);
                break;
            }
            // Bullet's vertex array keeps pointers to this data instead of copying it. The scaled
            // vertices and the indices are therefore stored in the slot and must not be touched
            // while the shape is in use.
            s.meshVertices.reserve(mesh->vertices.size() * 3);
            for (const Vec3& v : mesh->vertices) {
                const Vec3 p = Vec::Scale(v, sc);
                s.meshVertices.insert(s.meshVertices.end(), {p.x, p.y, p.z});
            }
            // Drops a trailing incomplete triangle: 8 indices become 6, which makes 2 triangles.
            s.meshIndices.assign(mesh->indices.begin(), mesh->indices.end() - mesh->indices.size() % 3);
            s.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(s.meshIndices.size() / 3), s.meshIndices.data(), 3 * sizeof(int),
                static_cast<int>(mesh->vertices.size()), s.meshVertices.data(), 3 * sizeof(float));
            s.shape = std::make_unique<btBvhTriangleMeshShape>(s.meshArray.get(), true);
            break;
        }
    }
    s.built = true;
}

// Undoes Attach but leaves `owner` as it is, so callers that keep the slot must set it themselves.
// The shape is kept as well, which allows a change of owner without building it again.
void PhysicsWorld::Detach(ColliderSlot& s) {
    if (s.object) {
        // Has to come before the object is released and the bounds are cleared, since IsFixed
        // looks at the first and the search needs the second.
        if (IsFixed(s)) WakeBodiesAround(s.bounds);
        world_->removeCollisionObject(s.object.get());
        s.object.reset();
    }
    if (s.owner) {
        if (s.childIndex >= 0) {
            EraseValue(s.owner->solids, &s);
            s.owner->needsRebuild = true;
            // A body that had this shape as its own goes back to its compound until
            // the rebuild, so it never holds a shape that is about to go.
            if (s.owner->rigid && s.owner->rigid->getCollisionShape() == s.shape.get())
                s.owner->rigid->setCollisionShape(s.owner->compound.get());
        }
        EraseValue(s.owner->triggers, &s);
    }
    s.childIndex = -1;
    s.info.body = nullptr;
    s.bounds = Bounds();
}

// Expects a built shape and a slot that Detach has cleared. A solid under a body only joins that
// body's list and waits for RebuildBody; triggers, characters and static solids get their own
// collision object and enter the world here.
void PhysicsWorld::Attach(ColliderSlot& s) {
    const Collider& c = *s.collider;
    const bool character = c.shape() == ColliderShape::Character;
    if (s.owner && !s.key.trigger && !character) {
        s.childIndex = static_cast<int>(s.owner->solids.size());  // final index set by the rebuild
        s.owner->solids.push_back(&s);
        s.owner->needsRebuild = true;
        return;
    }
    // Kind and body are filled in before addCollisionObject, because adding the object makes
    // Bullet find pairs, and PairFilter reads both.
    s.info.kind = character       ? ObjectKind::Character
                  : s.key.trigger ? ObjectKind::Trigger
                                  : ObjectKind::StaticSolid;
    s.info.body = s.owner;
    if (s.owner) s.owner->triggers.push_back(&s);
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.shape.get());
    s.object->setUserPointer(&s.info);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (character) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    // Bullet still finds the contacts, which CollectContacts needs, but does not push anything
    // apart.
    if (s.key.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.object->setCollisionFlags(flags);
    // Objects that move stay awake; static ones sleep, so Bullet leaves their boxes
    // alone (we move those ourselves) and keeps them in its tree of fixed objects.
    s.object->setActivationState(character || s.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    s.object->setWorldTransform(PoseOf(c));
    // The group and mask let all pairs through; the choice is left to PairFilter.
    world_->addCollisionObject(s.object.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
    PlaceStandalone(s);
}

// Covers static solids and triggers without an owner, the objects Attach puts to sleep for good.
// False once the object has been released.
bool PhysicsWorld::IsFixed(const ColliderSlot& s) {
    return s.object && !s.owner && s.info.kind != ObjectKind::Character;
}

// Bullet looks at no pair whose two sides both sleep, and fixed colliders always
// sleep: a body at rest against one that moves or goes away would never notice.
void PhysicsWorld::WakeBodiesAround(const Bounds& bounds) {
    // Bounds without size enclose nothing, so there is nobody to wake.
    if (bounds.size() == Vec3(0.0f)) return;
    struct Wake : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            const ObjectInfo* info = InfoOf(o);
            if (info && info->kind == ObjectKind::Body && !o->isActive()) o->activate(true);
            return true;
        }
    } wake;
    // A margin, so a body resting on top (just touching) is found too.
    const Vec3 margin(0.05f);
    broadphase_->aabbTest(ToBt(bounds.min() - margin), ToBt(bounds.max() + margin), wake);
}

// Only for slots that own a collision object; solids inside a body have none. The box is updated
// by hand because the constructor turned off Bullet's own refresh for sleeping objects, and
// without it ray casts and pairs would use the old place.
void PhysicsWorld::PlaceStandalone(ColliderSlot& s) {
    s.object->setWorldTransform(PoseOf(*s.collider));
    world_->updateSingleAabb(s.object.get());
    btVector3 lo, hi;
    s.shape->getAabb(s.object->getWorldTransform(), lo, hi);
    s.bounds.SetMinMax(FromBt(lo), FromBt(hi));
}

void PhysicsWorld::RebuildBody(BodySlot& b) {
    b.needsRebuild = false;
    // The body leaves the world while its shape and mass change. This also drops its pairs and
    // their stored contact points, whose child indices belong to the old compound.
    RemoveBodyFromWorld(b);
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    const btTransform inverseBody = b.rigid->getWorldTransform().inverse();
    for (size_t i = 0; i < b.solids.size(); ++i) {
        ColliderSlot* s = b.solids[i];
        // Settles the provisional index given in Attach. Removing a solid shifts those after it,
        // so all are numbered again to match the compound.
        s->childIndex = static_cast<int>(i);
        compound->addChildShape(inverseBody * PoseOf(*s->collider), s->shape.get());
    }
    b.compound = std::move(compound);
    b.rigid->setCollisionShape(b.compound.get());
    SetUpContinuousCollision(b);
    // Forced, because the inertia depends on the new shapes even when no field of the Rigidbody
    // has changed.
    ApplyBodyFields(b, true);
    AddBodyToWorld(b);
    for (ColliderSlot* s : b.solids) {
        btVector3 lo, hi;
        s->shape->getAabb(b.rigid->getWorldTransform() * b.compound->getChildTransform(s->childIndex), lo,
                          hi);
        s->bounds.SetMinMax(FromBt(lo), FromBt(hi));
    }
}

// A small body thrown hard moves more than its own thickness in a step and could
// skip a thin wall between two steps. Bullet sweeps such a body (a sphere inside it,
// along the step's motion) and stops it at what it would hit, but only when the
// body's shape is convex: a body of one convex shape at its own origin is given
// that shape itself, the compound staying for the bookkeeping. Slower bodies and
// bodies of several shapes are not swept.
void PhysicsWorld::SetUpContinuousCollision(BodySlot& b) {
    btRigidBody& r = *b.rigid;
    // A previous build may have switched sweeping on. A threshold of zero turns it off, which is
    // where the early returns below leave it.
    r.setCcdMotionThreshold(0.0f);
    r.setCcdSweptSphereRadius(0.0f);
    if (b.solids.size() != 1) return;
    btCollisionShape* shape = b.solids[0]->shape.get();
    // The single shape can stand in for the compound only when the child has no offset, as there
    // would be nowhere to keep that offset.
    if (!shape->isConvex() || !SamePose(b.compound->getChildTransform(0), btTransform::getIdentity())) return;
    r.setCollisionShape(shape);
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    const float thinnest = std::min({size.x(), size.y(), size.z()});
    // With a thinnest extent of 0.2, the body is swept once it moves more than 0.2 in a step,
    // using a sphere of radius 0.08.
    r.setCcdMotionThreshold(thinnest);
    r.setCcdSweptSphereRadius(kSweptSphereShare * thinnest);
}

// Compares the Rigidbody's public fields with the values last applied and touches Bullet only when
// one differs, so it is cheap enough to call in each sync and before each setter. `force` skips
// the comparison.
void PhysicsWorld::ApplyBodyFields(BodySlot& b, bool force) {
    const Rigidbody& rb = *b.body;
    // Bullet takes a mass of zero to mean an object that cannot be pushed, so a moving body needs
    // a positive one. The clamped value is the one stored and compared.
    const float mass = std::max(rb.mass, 1e-4f);
    const bool kinematicChanged = rb.isKinematic != b.kinematic;
    if (!force && !kinematicChanged && mass == b.mass && rb.drag == b.drag &&
        rb.angularDrag == b.angularDrag && rb.useGravity == b.gravity &&
        rb.freezeRotation == b.freezeRotation)
        return;
    const bool wasInWorld = b.inWorld;
    // Flipping between kinematic and moving changes which pairs exist: re-enter the world.
    if (kinematicChanged && wasInWorld) RemoveBodyFromWorld(b);
    b.mass = mass;
    // Drag is a rate per second and is turned into Bullet's damping further down, which is the
    // share of speed lost in one second. Drag 1 gives 1 - e^-1, about 0.63, so a step of 0.02 s
    // keeps about 0.98 of the speed; drag 0 loses nothing.
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    b.kinematic = rb.isKinematic;
    b.gravity = rb.useGravity;
    b.freezeRotation = rb.freezeRotation;
    btRigidBody& r = *b.rigid;
    if (b.kinematic) {
        r.setCollisionFlags(r.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        r.setMassProps(0.0f, btVector3(0, 0, 0));
        // A kinematic body must not fall asleep, or Bullet would stop following the poses written
        // by SyncBody.
        r.setActivationState(DISABLE_DEACTIVATION);
    } else {
        r.setCollisionFlags(r.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        // Asks the compound even when the body carries its single shape directly. Without solids
        // the inertia stays zero, which Bullet treats as a body that torque cannot turn.
        if (b.hasSolids()) b.compound->calculateLocalInertia(mass, inertia);
        r.setMassProps(mass, inertia);
        if (kinematicChanged) {
            // A body let go starts from rest, not with the speed its carrier had.
            r.setLinearVelocity(btVector3(0, 0, 0));
            r.setAngularVelocity(btVector3(0, 0, 0));
            // A body that was kinematic is in the state DISABLE_DEACTIVATION, which plain
            // setActivationState does not leave. Only the forced call lets it sleep again later.
            r.forceActivationState(ACTIVE_TAG);
        }
        r.activate(true);
    }
    r.updateInertiaTensor();
    // Linear damping to match "drag" as a per-second rate.
    r.setDamping(std::clamp(1.0f - std::exp(-b.drag), 0.0f, 1.0f),
                 std::clamp(1.0f - std::exp(-b.angularDrag), 0.0f, 1.0f));
    // A zero factor stops both torque and contacts from turning the body. ApplyForces and
    // SetAngularVelocity multiply by it too, so that a set spin does not slip past.
    r.setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
    // Comes after setMassProps because Bullet stores gravity as a force, worked out from the mass
    // at the time of the call. The flag is needed besides the zero vector, since Bullet gives
    // world gravity to bodies without it when they are added.
    if (b.gravity) {
        r.setFlags(r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        r.setGravity(ToBt(gravity_));
    } else {
        r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        r.setGravity(btVector3(0, 0, 0));
    }
    if (kinematicChanged && wasInWorld) AddBodyToWorld(b);
}

void PhysicsWorld::AddBodyToWorld(BodySlot& b) {
    // The `inWorld` flag makes adding and removing repeatable, so callers need not know whether
    // the body is in at the moment.
    if (b.inWorld || !b.rigid) return;
    world_->addRigidBody(b.rigid.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
}

void PhysicsWorld::RemoveBodyFromWorld(BodySlot& b) {
    if (!b.inWorld) return;
    world_->removeRigidBody(b.rigid.get());
    b.inWorld = false;
}

// Compares the joint with what Tie recorded and makes a whole new constraint on any difference.
// Without an entered body on its own object the joint stays untied and is tried again in each
// sync. Having no `b` is a valid state: the joint then holds to a fixed point in the world.
void PhysicsWorld::SyncJoint(JointSlot& j) {
    const Joint& joint = *j.joint;
    const Rigidbody* own = joint.GetComponent<Rigidbody>();
    BodySlot* a = own ? own->slot_ : nullptr;
    BodySlot* b = joint.connectedBody ? joint.connectedBody->slot_ : nullptr;
    const JointLimits lim = joint.limits();
    const bool same = j.constraint && a == j.bodyA && b == j.bodyB && a->rigid.get() == j.rigidA &&
                      (!b || b->rigid.get() == j.rigidB) && joint.anchor == j.anchor &&
                      joint.connectedAnchor == j.connectedAnchor && joint.axis == j.axis &&
                      joint.swingAxis == j.swingAxis && lim.lower == j.lower && lim.upper == j.upper &&
                      joint.enableCollision == j.collide;
    if (same) return;
    Untie(j);
    if (!a) return;
    j.bodyA = a;
    j.bodyB = b;
    Tie(j);
}

void PhysicsWorld::Untie(JointSlot& j) {
    // The constraint leaves the world before it is freed. `configured` is kept on purpose of later
    // ties, which must not work out the connected anchor again; a slot that is not tied passes
    // through unchanged.
    if (j.constraint) world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.bodyA = j.bodyB = nullptr;
    j.rigidA = j.rigidB = nullptr;
}

void PhysicsWorld::Tie(JointSlot& j) {
    Joint& joint = *j.joint;
    const Transform* ta = joint.transform();
    const Vec3 worldAnchor = ta->TransformPoint(joint.anchor);
    // Done on the first tie only. Later ties, after a changed limit for instance, keep the anchor
    // found then instead of taking over wherever the bodies have drifted to. Without a connected
    // body the anchor is a world position.
    if (joint.autoConfigureConnectedAnchor && !j.configured)
        joint.connectedAnchor =
            j.bodyB ? j.bodyB->body->transform()->InverseTransformPoint(worldAnchor) : worldAnchor;
    j.configured = true;

    // The joint's frame in A: at the anchor, x along `axis`, y along `swingAxis`.
    Vec3 x = Vec::Normalized(joint.axis);
    if (x == Vec3(0.0f)) x = Vectors::right;
    // Removes from swingAxis the part along x, leaving a right angle: axis (1,0,0) with swing
    // (1,1,0) gives y (0,1,0) and z (0,0,1). A swing parallel to the axis leaves zero, and then a
    // world axis not close to x takes its place.
    Vec3 y = Vec::Normalized(joint.swingAxis - x * Vec::Dot(joint.swingAxis, x));
    if (y == Vec3(0.0f))
        y = Vec::Normalized(Vec::Cross(x, std::fabs(x.y) < 0.9f ? Vectors::up : Vectors::right));
    const Vec3 z = Vec::Cross(x, y);
    // Bullet's constructor takes the matrix row by row, so the three axes end up as its columns.
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    const btTransform poseA = j.bodyA->rigid->getWorldTransform();
    // The anchor goes through world space because TransformPoint applies the object's scale, while
    // Bullet's body pose has none.
    const btTransform frameA(basis, poseA.invXform(ToBt(worldAnchor)));
    const btTransform worldFrame = poseA * frameA;

    btRigidBody& rigidB = j.bodyB ? *j.bodyB->rigid : btTypedConstraint::getFixedBody();
    const Vec3 connectedWorld =
        j.bodyB ? j.bodyB->body->transform()->TransformPoint(joint.connectedAnchor) : joint.connectedAnchor;
    const btTransform poseB = j.bodyB ? j.bodyB->rigid->getWorldTransform() : btTransform::getIdentity();
    // B's frame gets the same world orientation as A's, so the joint's angles are zero in the pose
    // the bodies have now, and the limits count from there. The origin is set apart from it: if
    // the two anchors do not meet, the solver draws them together.
    btTransform frameB = poseB.inverse() * worldFrame;
    frameB.setOrigin(poseB.invXform(ToBt(connectedWorld)));

    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*j.bodyA->rigid, rigidB, frameA, frameB);
    // Equal lower and upper limits lock an axis, so the anchors stay together and only turning is
    // left, within the angular limits.
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    const JointLimits lim = joint.limits();
    c->setAngularLowerLimit(ToBt(lim.lower * Mathf::Deg2Rad));
    c->setAngularUpperLimit(ToBt(lim.upper * Mathf::Deg2Rad));
    world_->addConstraint(c.get(), !joint.enableCollision);
    // A sleeping body would not respond to the new constraint until something else woke it.
    j.bodyA->rigid->activate(true);
    if (j.bodyB) j.bodyB->rigid->activate(true);
    j.constraint = std::move(c);
    j.rigidA = j.bodyA->rigid.get();
    j.rigidB = j.bodyB ? j.bodyB->rigid.get() : nullptr;
    j.anchor = joint.anchor;
    // Recorded after the automatic setting above. Otherwise the next SyncJoint would see a
    // different anchor and tie the joint again.
    j.connectedAnchor = joint.connectedAnchor;
    j.axis = joint.axis;
    j.swingAxis = joint.swingAxis;
    j.lower = lim.lower;
    j.upper = lim.upper;
    j.collide = joint.enableCollision;
}

void PhysicsWorld::SetGravity(const Vec3& g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    // Bullet's own setGravity passes over sleeping bodies, so each one is set here too; otherwise
    // they would wake with the old gravity. This does not wake them, and bodies with gravity
    // switched off keep none.
    for (auto& b : bodies_)
        if (b->rigid && b->gravity) b->rigid->setGravity(ToBt(g));
}

void PhysicsWorld::Step(float dt) {
    Sync();
    for (auto& b : bodies_) {
        ApplyForces(*b, dt);
        // Taken after the velocity changes but before the solver runs, so contacts report the
        // speed at impact and not what is left after the bounce.
        b->stepStartVelocity = b->rigid ? FromBt(b->rigid->getLinearVelocity()) : Vec3(0.0f);
    }
    // With zero substeps allowed Bullet takes exactly one step of length dt and does not
    // interpolate poses.
    world_->stepSimulation(dt, 0, dt);
    BalanceFixedTree();
    // Comes before the contacts are delivered, so callbacks find the transforms where the step
    // left them.
    WriteBack();
    // Contacts touched in this step get the new number; those still holding an older one have
    // ended.
    ++stepCount_;
    CollectContacts();
    DeliverContacts();
    NextStage();
}

void PhysicsWorld::BalanceFixedTree() {
    // Objects that stopped moving join Bullet's tree of fixed objects one by one,
    // which leaves it lopsided after a level loads; ray casts walk it, so it is
    // rebuilt whole once enough have come or gone.
    btDbvt& fixed = broadphase_->m_sets[1];
    // With 1000 leaves at the last rebuild the limit is 50, so the 51st change triggers the next.
    // Up to 339 leaves the fixed minimum of 16 applies, which keeps small scenes from rebuilding
    // for a handful of objects.
    const int change = std::abs(fixed.m_leaves - balancedLeaves_);
    if (change > std::max(16, balancedLeaves_ / 20)) {
        fixed.optimizeTopDown();
        balancedLeaves_ = fixed.m_leaves;
    }
}

// Hands over what AddForce gathered since the last step: pushes of 10 and 5 act together as 15 for
// this one step. Velocity changes are added directly, while forces and torques go to Bullet, which
// spreads them over the step and then clears them.
void PhysicsWorld::ApplyForces(BodySlot& b, float) {
    const bool any = b.force != Vec3(0.0f) || b.torque != Vec3(0.0f) || b.velocityChange != Vec3(0.0f) ||
                     b.angularVelocityChange != Vec3(0.0f);
    if (any && b.inWorld && !b.kinematic) {
        btRigidBody& r = *b.rigid;
        r.setLinearVelocity(r.getLinearVelocity() + ToBt(b.velocityChange));
        r.setAngularVelocity(r.getAngularVelocity() + ToBt(b.angularVelocityChange) * r.getAngularFactor());
        r.applyCentralForce(ToBt(b.force));
        r.applyTorque(ToBt(b.torque));
        r.activate(true);
    }
    // Emptied even when nothing was applied, so that a body made kinematic does not keep old
    // forces for the day it moves again.
    b.force = b.torque = b.velocityChange = b.angularVelocityChange = Vec3(0.0f);
}

void PhysicsWorld::WriteBack() {
    for (auto& b : bodies_) {
        // Kinematic bodies take their pose from the transform, not the other way round. Sleeping
        // ones have not moved, and writing them would raise the transform's version for nothing.
        if (!b->inWorld || b->kinematic || !b->rigid->isActive()) continue;
        const btTransform& w = b->rigid->getWorldTransform();
        Transform* t = b->body->transform();
        t->SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
        // Read after the write, so SyncBody recognises this version as its own and does not
        // teleport the body.
        b->writtenVersion = t->worldVersion();
    }
}

void PhysicsWorld::CollectContacts() {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        // Bullet keeps a manifold as long as the boxes overlap, even when the shapes do not touch
        // and it holds no points.
        if (!points) continue;
        const ObjectInfo* i0 = InfoOf(manifold->getBody0());
        const ObjectInfo* i1 = InfoOf(manifold->getBody1());
        if (!i0 || !i1) continue;
        const bool trigger = i0->kind == ObjectKind::Trigger || i1->kind == ObjectKind::Trigger;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = manifold->getContactPoint(p);
            // Bullet also stores points that are still apart. A trigger needs real overlap, a
            // solid only closeness: a gap of 0.003 counts as touching between solids but not for a
            // trigger.
            if (trigger ? pt.getDistance() >= 0.0f : pt.getDistance() > kTouchDistance) continue;
            ColliderSlot* s0 = ColliderOf(manifold->getBody0(), pt.m_index0);
            ColliderSlot* s1 = ColliderOf(manifold->getBody1(), pt.m_index1);
            if (!s0 || !s1 || s0 == s1) continue;
            const uint64_t id0 = s0->collider->instanceId(), id1 = s1->collider->instanceId();
            const bool zeroFirst = id0 < id1;
            // The smaller id comes first, so a pair has one entry whichever way round Bullet lists
            // it, and several manifolds for it share that entry. Ids 7 and 3 give the key (3, 7),
            // with `a` the collider of id 3.
            auto [it, inserted] = contacts_.try_emplace({std::min(id0, id1), std::max(id0, id1)});
            Contact& c = it->second;
            if (inserted) {
                c.a = zeroFirst ? s0->collider : s1->collider;
                c.b = zeroFirst ? s1->collider : s0->collider;
                c.trigger = trigger;
            }
            // A collider switched between trigger and solid while touching: the old
            // kind of contact ends here and the new one begins, so each enter keeps
            // its exit (a thrown object still lands on what it was held against).
            const bool kindChanged = c.trigger != trigger;
            if (kindChanged) {
                switchedKind_.push_back({c.a, c.b, c.trigger});
                c.trigger = trigger;
            }
            // Runs for the pair's first point in this step only: last step's points are cleared,
            // and the points that follow add to the same lists.
            if (c.step != stepCount_) {
                c.fresh = inserted || kindChanged;
                c.step = stepCount_;
                c.toA.contacts.clear();
                c.toB.contacts.clear();
                const Vec3 v0 = i0->kind == ObjectKind::Body ? i0->body->stepStartVelocity : Vec3(0.0f);
                const Vec3 v1 = i1->kind == ObjectKind::Body ? i1->body->stepStartVelocity : Vec3(0.0f);
                // This is the velocity of b minus that of a in either order. If a falls at -5 onto
                // a resting b, the result is +5 from a's side; DeliverContacts turns the sign for
                // b.
                c.relativeVelocity = zeroFirst ? v1 - v0 : v0 - v1;
            }
            if (!trigger) {
                // Bullet's normal points from body 1 towards body 0; each side's points
                // from the other side towards it.
                const Vec3 normal = FromBt(pt.m_normalWorldOnB) * (zeroFirst ? 1.0f : -1.0f);
                // The two surfaces may overlap or stand slightly apart, so the point halfway
                // between them is reported to both sides.
                const Vec3 point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
                c.toA.contacts.push_back({point, normal, pt.getDistance()});
                c.toB.contacts.push_back({point, -normal, pt.getDistance()});
            }
        }
    }
}

// Works in two passes because callbacks run game code, which may destroy colliders. The first pass
// lists all events without calling anyone, and the second calls out, looking up both colliders
// again each time. Exits of switched contacts are listed first, so they come before the matching
// enter.
void PhysicsWorld::DeliverContacts() {
    using Phase = Delivery::Phase;
    deliveries_.clear();
    for (const SwitchedContact& ended : switchedKind_) {
        const Collider* a = ended.a.get();
        const Collider* b = ended.b.get();
        if (a && b && a->slot_ && b->slot_)
            deliveries_.push_back({Phase::Exit, ended.a, ended.b, ended.trigger, nullptr});
    }
    switchedKind_.clear();
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        Contact& c = it->second;
        Collider* a = c.a.get();
        Collider* b = c.b.get();
        // A collider that left the world takes its contacts with it, silently.
        if (!a || !b || !a->slot_ || !b->slot_) {
            it = contacts_.erase(it);
            continue;
        }
        // Only marked here: the deliveries point into this entry, so it is erased at the very end.
        // A pair touching in steps 10 and 11 but not in 12 gets enter, stay and exit in turn.
        c.ended = c.step != stepCount_;
        const Phase phase = c.ended ? Phase::Exit : c.fresh ? Phase::Enter : Phase::Stay;
        deliveries_.push_back({phase, c.a, c.b, c.trigger, &c});
        ++it;
    }
    for (const Delivery& d : deliveries_) {
        Collider* a = d.a.get();
        Collider* b = d.b.get();
        // An earlier callback in this loop may have destroyed either collider.
        if (!a || !b) continue;
        if (d.trigger) {
            const char* hook = d.phase == Phase::Enter  ? "OnTriggerEnter"
                               : d.phase == Phase::Stay ? "OnTriggerStay"
                                                        : "OnTriggerExit";
            auto notify = [&](Collider* self, Collider* other) {
                SendTo(self, hook, [&](Behaviour& r) {
                    if (d.phase == Phase::Enter)
                        r.OnTriggerEnter(other);
                    else if (d.phase == Phase::Stay)
                        r.OnTriggerStay(other);
                    else
                        r.OnTriggerExit(other);
                });
            };
            notify(a, b);
            // Checked again, since the first side's callback may have destroyed one of the two.
            if (d.b.get() && d.a.get()) notify(b, a);
            continue;
        }
        const char* hook = d.phase == Phase::Enter  ? "OnCollisionEnter"
                           : d.phase == Phase::Stay ? "OnCollisionStay"
                                                    : "OnCollisionExit";
        auto notify = [&](Collider* self, Collider* other, bool flip) {
            const bool touching = d.phase != Phase::Exit && d.contact;
            // Each side has its own record because the normals point opposite ways. An exit has no
            // points to report and uses the shared `exit_`, whose fields are filled anew for each
            // side.
            Collision& info = !touching ? exit_ : flip ? d.contact->toB : d.contact->toA;
            info.collider = other;
            info.rigidbody = other->attachedRigidbody();
            info.gameObject = info.rigidbody ? info.rigidbody->gameObject() : other->gameObject();
            info.relativeVelocity = !touching ? Vec3(0.0f)
                                    : flip    ? -d.contact->relativeVelocity
                                              : d.contact->relativeVelocity;
            SendTo(self, hook, [&](Behaviour& r) {
                if (d.phase == Phase::Enter)
                    r.OnCollisionEnter(info);
                else if (d.phase == Phase::Stay)
                    r.OnCollisionStay(info);
                else
                    r.OnCollisionExit(info);
            });
        };
        notify(a, b, false);
        if (d.b.get() && d.a.get()) notify(b, a, true);
    }
    deliveries_.clear();
    // Once the entry is gone, the next touch of the pair inserts a new one and counts as an enter
    // again.
    std::erase_if(contacts_, [](const auto& entry) { return entry.second.ended; });
}

// ---- queries

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, RaycastHit& hit) {
    const Vec3 dir = Vec::Normalized(direction);
    // Written as a negated comparison so that a distance that is not a number is refused as well.
    if (dir == Vec3(0.0f) || !(maxDistance > 0.0f)) return false;
    SyncForQuery();
    const bool withTriggers = triggers == QueryTriggerInteraction::UseGlobal
                                  ? queriesHitTriggers
                                  : triggers == QueryTriggerInteraction::Collide;
    RayCaster ray(origin, dir, maxDistance, layerMask, withTriggers);
    // On a miss `hit` is left as the caller passed it.
    if (!ray.Cast(*broadphase_)) return false;
    const ColliderSlot& s = *ray.collider();
    hit.distance = ray.distance();
    hit.point = origin + dir * hit.distance;
    hit.normal = FromBt(ray.normal());
    hit.collider = s.collider;
    hit.rigidbody = s.owner ? s.owner->body : nullptr;
    // A collider that belongs to a body reports the body's transform, which may be a parent of the
    // object that was hit.
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : s.collider->transform();
    return true;
}

// ---- bodies

Vec3 PhysicsWorld::Velocity(Rigidbody& b) {
    // The sync gives a body that has just entered its Bullet object. Pushes still waiting from
    // AddForce are not included; they show after the next step.
    SyncForQuery();
    BodySlot* s = b.slot_;
    return s && s->rigid ? FromBt(s->rigid->getLinearVelocity()) : Vec3(0.0f);
}

void PhysicsWorld::SetVelocity(Rigidbody& b, const Vec3& v) {
    SyncForQuery();
    BodySlot* s = b.slot_;
    if (!s || !s->rigid) return;
    // Must come before the velocity is set. If game code has just cleared isKinematic, applying
    // that change resets the velocity to zero, and a later sync would wipe out the value written
    // here.
    ApplyBodyFields(*s, false);
    s->rigid->setLinearVelocity(ToBt(v));
    // Setting zero does not wake a sleeping body, so code that stops a body in each frame still
    // lets it rest.
    if (v != Vec3(0.0f)) s->rigid->activate(true);
}

Vec3 PhysicsWorld::AngularVelocity(Rigidbody& b) {
    SyncForQuery();
    BodySlot* s = b.slot_;
    return s && s->rigid ? FromBt(s->rigid->getAngularVelocity()) : Vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& b, const Vec3& w) {
    SyncForQuery();
    BodySlot* s = b.slot_;
    if (!s || !s->rigid) return;
    ApplyBodyFields(*s, false);
    s->rigid->setAngularVelocity(ToBt(w) * s->rigid->getAngularFactor());
    if (w != Vec3(0.0f)) s->rigid->activate(true);
}

// Mostly gathers into the slot; ApplyForces uses it up in the next step. Each mode is converted to
// either a force or a change of velocity, so the slot needs only two sums for moving and two for
// turning.
void PhysicsWorld::AddForce(Rigidbody& b, const Vec3& f, ForceMode mode, bool torque) {
    SyncForQuery();
    BodySlot* s = b.slot_;
    if (!s || !s->rigid) return;
    ApplyBodyFields(*s, false);
    // Nothing is stored for a kinematic body, which no force can move.
    if (s->kinematic) return;
    const float dt = Engine::Current() ? Engine::Current()->time().fixedDeltaTime : 0.02f;
    if (!torque) {
        switch (mode) {
            case ForceMode::Force:
                s->force += f;
                break;
            case ForceMode::Acceleration:
                // Bullet will divide the force by the mass, so multiplying here makes the
                // resulting acceleration the same for light and heavy bodies.
                s->force += f * s->mass;
                break;
            case ForceMode::Impulse:
                // An impulse of 10 on a mass of 2 changes the velocity by 5 at once, independent
                // of the step's length.
                s->velocityChange += f / s->mass;
                break;
            case ForceMode::VelocityChange:
                s->velocityChange += f;
                break;
        }
        return;
    }
    // The inverse inertia in world space depends on how the body is turned, so an angular impulse
    // is converted with its orientation at the time of this call.
    const btMatrix3x3& invInertia = s->rigid->getInvInertiaTensorWorld();
    switch (mode) {
        case ForceMode::Force:
            s->torque += f;
            break;
        case ForceMode::Acceleration:
            // Turned into the velocity change of one fixed step, which avoids needing the inertia:
            // 10 at a step of 0.02 adds 0.2.
            s->angularVelocityChange += f * dt;
            break;
        case ForceMode::Impulse:
            s->angularVelocityChange += FromBt(invInertia * ToBt(f));
            break;
        case ForceMode::VelocityChange:
            s->angularVelocityChange += f;
            break;
    }
}

void PhysicsWorld::AddExplosionForce(Rigidbody& b, float force, const Vec3& position, float radius,
                                     float upwards, ForceMode mode) {
    SyncForQuery();
    BodySlot* s = b.slot_;
    if (!s || !s->rigid) return;
    // Distance to the nearest point of the body's colliders (their boxes).
    const Vec3 centre = FromBt(s->rigid->getWorldTransform().getOrigin());
    float distance = Vec::Distance(centre, position);
    if (s->hasSolids()) {
        btVector3 lo, hi;
        s->rigid->getAabb(lo, hi);
        // Clamping the position to the body's box gives the box's nearest point. A position inside
        // the box is its own nearest point, so the distance is 0 and the force acts in full.
        const Vec3 nearest = glm::clamp(position, FromBt(lo), FromBt(hi));
        distance = Vec::Distance(nearest, position);
    }
    if (radius > 0.0f && distance > radius) return;
    // Falls off in a straight line: force 100 with radius 10 at distance 4 gives 60, and at the
    // edge 0. A radius of zero or less means no limit and no falloff.
    const float strength = radius > 0.0f ? force * (1.0f - distance / radius) : force;
    // Lowering the source tilts the push upwards without changing the distance used above. A
    // source 2 to the side at equal height with `upwards` 2 pushes at 45 degrees. When source and
    // centre coincide there is no direction, and the body goes straight up.
    Vec3 dir = Vec::Normalized(centre - (position - Vec3(0.0f, upwards, 0.0f)));
    if (dir == Vec3(0.0f)) dir = Vectors::up;
    AddForce(b, dir * strength, mode, false);
}

bool PhysicsWorld::IsSleeping(Rigidbody& b) {
    SyncForQuery();
    BodySlot* s = b.slot_;
    return s && s->rigid && s->inWorld && !s->kinematic && !s->rigid->isActive();
}

void PhysicsWorld::WakeUp(Rigidbody& b) {
    BodySlot* s = b.slot_;
    if (s && s->rigid) s->rigid->activate(true);
}

Bounds PhysicsWorld::ColliderBounds(const Collider& c) const {
    return c.slot_ ? c.slot_->bounds : Bounds();
}

// ---- characters

void PhysicsWorld::GatherSolids(const btVector3& lo, const btVector3& hi, const btCollisionObject* self,
                                std::vector<btCollisionObject*>& out) const {
    // Compares boxes only, so the result is a list of candidates that may not touch the shape at
    // all. The caller's vector is emptied first, which lets it be reused between calls.
    struct Gather : btBroadphaseAabbCallback {
        const btCollisionObject* self;
        std::vector<btCollisionObject*>* out;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            const ObjectInfo* info = InfoOf(o);
            if (o == self || !info || info->kind == ObjectKind::Trigger) return true;
            // A body without solids has nothing to stand against, though it is in the broadphase
            // for the sake of triggers.
            if (info->kind == ObjectKind::Body && !info->body->hasSolids()) return true;
            out->push_back(o);
            return true;
        }
    } gather;
    gather.self = self;
    gather.out = &out;
    out.clear();
    broadphase_->aabbTest(lo, hi, gather);
}

CollisionFlags PhysicsWorld::MoveCharacter(CharacterController& controller, const Vec3& motion,
                                           Vec3& velocity) {
    SyncForQuery();
    ColliderSlot* s = controller.slot_;
    if (!s) return CollisionFlags::None;
    SyncCollider(*s, false);  // it may have been resized or moved since the last sync
    if (!s->object) return CollisionFlags::None;
    CapsuleMover mover(*this, *s, controller);
    const CollisionFlags flags = mover.Move(motion, velocity);
    // Brings the Bullet capsule and its bounds to where the mover left the transform, so later
    // queries in the same stage find it there. Recording the version spares the next sync from
    // placing it again, and by the time the hits are reported the world already agrees with the
    // new position.
    PlaceStandalone(*s);
    s->seenVersion = controller.transform()->worldVersion();
    mover.ReportHits();
    return flags;
}

}  // namespace platform::physics_detail
