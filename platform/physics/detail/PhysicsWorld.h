#pragma once
// Engine-internal: the Bullet world behind the physics components. It needs Bullet's
// headers, which only the engine's physics sources see.
//
// Every enabled collider, body and joint has a slot here. Slots are brought up to
// date with their components by Sync(), which runs before each physics step and
// before the first query of each engine stage: a collider whose transform changed
// (its slot watches the transform, so only those are visited for their pose) or whose
// fields changed (a quick comparison of every collider's, as game code writes them
// directly) is moved or rebuilt, bodies pick up their fields, and colliders find the
// body they belong to again after bodies come and go or objects are re-parented.
//
// Layout in Bullet: a body is one btRigidBody whose compound shape holds the solid
// colliders that belong to it (a body of one convex collider at its origin collides
// with that shape itself, so Bullet can sweep it when it is fast); every other
// collider (static solids, triggers, those of bodies too, and character capsules) is
// a btCollisionObject of its own.

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace platform {
class Collider;
class Rigidbody;
class Joint;
class Transform;
}  // namespace platform

namespace platform::physics_detail {

struct BodySlot;
struct ColliderSlot;

enum class ObjectKind : uint8_t { StaticSolid, Trigger, Body, Character };

// The user pointer of every Bullet object we create.
struct ObjectInfo {
    ObjectKind kind = ObjectKind::StaticSolid;
    ColliderSlot* collider = nullptr;  // objects of a single collider
    BodySlot* body = nullptr;          // the body itself, or the body a trigger belongs to
};

// The collider fields a built shape depends on (scale is tracked with the pose).
struct ShapeKey {
    std::array<float, 8> numbers{};
    const void* mesh = nullptr;
    uint64_t meshVersion = 0;
    bool trigger = false;
    bool convex = false;
    // Bit for bit: quick, as every collider is compared on every sync, and a field
    // that is NaN does not read as changed (and rebuilt) each time.
    friend bool operator==(const ShapeKey& a, const ShapeKey& b) {
        return std::memcmp(a.numbers.data(), b.numbers.data(), sizeof a.numbers) == 0 && a.mesh == b.mesh &&
               a.meshVersion == b.meshVersion && a.trigger == b.trigger && a.convex == b.convex;
    }
};

// Watches its collider's transform: a move puts it on the world's list of moved
// colliders, and only those are looked at again for their pose.
struct ColliderSlot final : detail::TransformWatcher {
    void TransformChanged() override;

    PhysicsWorld* world = nullptr;
    Collider* collider = nullptr;
    size_t index = 0;    // in PhysicsWorld::colliders_
    bool moved = false;  // on the world's list of moved colliders
    BodySlot* owner = nullptr;
    int childIndex = -1;  // in the owner's compound, for solid colliders of a body
    ShapeKey key;
    Vec3 scale{1.0f};
    uint64_t seenVersion = ~uint64_t(0);
    bool built = false;
    std::unique_ptr<btCollisionShape> shape;
    // Triangle data a mesh shape points into.
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btCollisionObject> object;  // when standalone
    ObjectInfo info;
    Bounds bounds;
    // Character capsules: the pose and shape the last Move left them in; anything
    // else means they may overlap something and must be pushed free first.
    uint64_t settledVersion = ~uint64_t(0);
    ShapeKey settledKey;
};

struct BodySlot {
    Rigidbody* body = nullptr;
    size_t index = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderSlot*> solids;    // compound child i is solids[i]
    std::vector<ColliderSlot*> triggers;  // triggers that belong to this body
    ObjectInfo info;
    bool inWorld = false;
    bool needsRebuild = true;
    // Fields as last applied.
    float mass = -1, drag = -1, angularDrag = -1;
    bool kinematic = false, gravity = true, freezeRotation = false;
    uint64_t writtenVersion = ~uint64_t(0);  // transform version after our own write
    Vec3 stepStartVelocity{0.0f};            // before the solver: what contacts report as impact speed
    // Forces gathered since the last step.
    Vec3 force{0.0f}, torque{0.0f}, velocityChange{0.0f}, angularVelocityChange{0.0f};
    bool hasSolids() const { return !solids.empty(); }
};

struct JointSlot {
    Joint* joint = nullptr;
    size_t index = 0;
    std::unique_ptr<btTypedConstraint> constraint;
    BodySlot* bodyA = nullptr;
    BodySlot* bodyB = nullptr;
    btRigidBody* rigidA = nullptr;  // as tied; a rebuilt body needs the joint tied again
    btRigidBody* rigidB = nullptr;
    Vec3 anchor{0.0f}, connectedAnchor{0.0f}, axis{0.0f}, swingAxis{0.0f};
    Vec3 lower{0.0f}, upper{0.0f};
    bool collide = false;
    bool configured = false;  // connected anchor worked out once
};

struct SweepHit {
    float fraction = 1.0f;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    ColliderSlot* collider = nullptr;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine, or nullptr when no physics system is installed.
    static PhysicsWorld* Current();

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* b);
    void Remove(Rigidbody* b);
    void Add(Joint* j);
    void Remove(Joint* j);
    // Takes in every enabled collider, body and joint of the loaded scenes.
    void AdoptScenes();

    // Brings Bullet up to date with the components.
    void Sync();
    // Queries call this: syncs once per engine stage, or after slots came or went.
    void SyncForQuery();
    // A new engine stage began: objects may have moved since the last sync.
    void NextStage() { ++stage_; }
    // One physics step of `dt` seconds, with its callbacks.
    void Step(float dt);

    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit& hit);

    Vec3 gravity() const { return gravity_; }
    void SetGravity(const Vec3& g);
    bool queriesHitTriggers = true;

    // Rigidbody calls (the body's slot is synced first).
    Vec3 Velocity(Rigidbody& b);
    void SetVelocity(Rigidbody& b, const Vec3& v);
    Vec3 AngularVelocity(Rigidbody& b);
    void SetAngularVelocity(Rigidbody& b, const Vec3& w);
    void AddForce(Rigidbody& b, const Vec3& force, ForceMode mode, bool torque);
    void AddExplosionForce(Rigidbody& b, float force, const Vec3& position, float radius, float upwards,
                           ForceMode mode);
    bool IsSleeping(Rigidbody& b);
    void WakeUp(Rigidbody& b);
    Bounds ColliderBounds(const Collider& c) const;

    // Character bodies (CapsuleMover does the moving).
    CollisionFlags MoveCharacter(CharacterController& controller, const Vec3& motion, Vec3& velocity);

    // For the mover: solid Bullet objects whose boxes overlap [lo, hi], except `self`.
    void GatherSolids(const btVector3& lo, const btVector3& hi, const btCollisionObject* self,
                      std::vector<btCollisionObject*>& out) const;
    btDiscreteDynamicsWorld& bullet() { return *world_; }
    const btDbvtBroadphase& broadphase() const { return *broadphase_; }
    // The collider of a Bullet object's part (compound child index, or -1).
    static ColliderSlot* ColliderOf(const btCollisionObject* object, int childIndex);
    // Brings one collider up to date (moved, resized, re-parented).
    void SyncCollider(ColliderSlot& s, bool resolveOwner);
    // Moves a standalone collider's Bullet object to where its transform is.
    void PlaceStandalone(ColliderSlot& s);
    // A collider of no body that stays where it is put (not a character's capsule).
    static bool IsFixed(const ColliderSlot& s);
    void WakeBodiesAround(const Bounds& bounds);
    // Room the character mover reuses from move to move.
    std::vector<btCollisionObject*>& moverCandidates() { return moverCandidates_; }

private:
    friend struct ColliderSlot;
    void SyncBody(BodySlot& b);
    static bool ShapeChanged(const ColliderSlot& s);
    void SyncJoint(JointSlot& j);
    void BuildShape(ColliderSlot& s);
    void Detach(ColliderSlot& s);
    void Attach(ColliderSlot& s);
    void RebuildBody(BodySlot& b);
    void SetUpContinuousCollision(BodySlot& b);
    void ApplyBodyFields(BodySlot& b, bool force);
    void AddBodyToWorld(BodySlot& b);
    void RemoveBodyFromWorld(BodySlot& b);
    void Untie(JointSlot& j);
    void Tie(JointSlot& j);
    void ApplyForces(BodySlot& b, float dt);
    void BalanceFixedTree();
    void WriteBack();
    void CollectContacts();
    void DeliverContacts();
    BodySlot* FindOwner(const Collider& c) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<std::unique_ptr<ColliderSlot>> colliders_;
    std::vector<ColliderSlot*> moved_;  // colliders whose transform changed since the last sync
    std::vector<btCollisionObject*> moverCandidates_;
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    std::vector<std::unique_ptr<JointSlot>> joints_;
    bool ownersDirty_ = true;  // bodies came or went: colliders look for their body again
    bool structureDirty_ = true;
    uint64_t stage_ = 1, syncedStage_ = 0;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};

    // Touching pairs of the last step, by the two colliders' instance ids.
    struct Contact {
        Ref<Collider> a, b;
        bool trigger = false;
        uint64_t step = 0;
        bool fresh = true;            // entered this step
        bool ended = false;           // not touching this step: its exit is due
        Vec3 relativeVelocity{0.0f};  // b minus a
        // What each side is told: the points are written as the step finds them, in
        // room kept from step to step, so telling them copies nothing.
        Collision toA, toB;
    };
    std::map<std::pair<uint64_t, uint64_t>, Contact> contacts_;
    // One step's callbacks, gathered before any runs (a callback may switch colliders off).
    struct Delivery {
        enum class Phase : uint8_t { Enter, Stay, Exit } phase;
        Ref<Collider> a, b;
        bool trigger;
        Contact* contact;  // none for the exit of a contact that changed kind
    };
    std::vector<Delivery> deliveries_;
    Collision exit_;  // what an exit tells: no points, no speed
    // Pairs whose contact changed kind this step: their exit of the old kind is due.
    struct SwitchedContact {
        Ref<Collider> a, b;
        bool trigger = false;
    };
    std::vector<SwitchedContact> switchedKind_;
    uint64_t stepCount_ = 0;
    int balancedLeaves_ = 0;  // fixed objects when their tree was last rebuilt
};

// Conversions between the engine's math and Bullet's.
inline btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace platform::physics_detail
