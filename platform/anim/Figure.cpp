/*
 * Gives a figure its bones as child objects, either newly made from the rig or taken from children
 * already there. Awake tries Adopt first and falls back on Build; both fill bones_ in the rig's
 * order, so one index means the same bone in bones_ and in rig->bones, which Bone and SetRagdoll
 * depend on. Both also need a parent to stand before its children in the rig. The bodies they
 * gather in bodies_ are what SetRagdoll later switches between kinematic and falling.
 */
#include "platform/anim/Figure.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

namespace {

// Copies the measures as the rig gives them, in metres and in the bone's own space.
void AddCollider(GameObject& bone, const RigCollider& c) {
    switch (c.shape) {
        case RigShape::Box: {
            auto* box = bone.AddComponent<BoxCollider>();
            box->center = c.center;
            box->size = c.size;
            break;
        }
        case RigShape::Sphere: {
            auto* sphere = bone.AddComponent<SphereCollider>();
            sphere->center = c.center;
            sphere->radius = c.radius;
            break;
        }
        // Capsules, and whatever is neither box nor sphere; the axis is a number here, 0 for x, 1
        // for y and 2 for z.
        default: {
            auto* capsule = bone.AddComponent<CapsuleCollider>();
            capsule->center = c.center;
            capsule->radius = c.radius;
            capsule->height = c.height;
            capsule->direction = c.axis;
        }
    }
}

// Sets the limits and axes of the joint only; Build connects it to the body above.
Joint* AddJoint(GameObject& bone, const RigBody& body) {
    switch (body.joint) {
        case RigJointKind::Character: {
            auto* joint = bone.AddComponent<CharacterJoint>();
            joint->lowTwistLimit = body.lowTwist;
            joint->highTwistLimit = body.highTwist;
            joint->swing1Limit = body.swing1;
            joint->swing2Limit = body.swing2;
            joint->swingAxis = body.swingAxis;
            joint->axis = body.axis;
            return joint;
        }
        case RigJointKind::Hinge: {
            auto* joint = bone.AddComponent<HingeJoint>();
            joint->useLimits = body.hingeLimited;
            joint->minAngle = body.minAngle;
            joint->maxAngle = body.maxAngle;
            joint->axis = body.axis;
            return joint;
        }
        case RigJointKind::Fixed:
            return bone.AddComponent<FixedJoint>();
    }
    return nullptr;
}

}  // namespace

void Figure::Awake() {
    if (!rig || rig->bones.empty()) {
        Debug::LogWarning("Figure:: '" + objectName() + "' has no rig to build.");
        return;
    }
    // Adopt returns false before it has stored anything, so Build starts from empty lists.
    if (!Adopt()) Build();
}

// The size check matters before Awake, when the rig may know the name but bones_ is still empty.
Transform* Figure::Bone(std::string_view name) const {
    const int i = rig ? rig->FindBone(name) : -1;
    return i >= 0 && static_cast<size_t>(i) < bones_.size() ? bones_[static_cast<size_t>(i)].get() : nullptr;
}

// The rig's first bone decides: if it is a child here, the whole figure counts as built, and bones
// missing further down are not made.
bool Figure::Adopt() {
    const Rig& r = *rig;
    if (!transform()->Find(r.bones.front().name)) return false;
    for (const RigBone& bone : r.bones) {
        Transform* parent = bone.parent < 0 ? transform() : bones_[static_cast<size_t>(bone.parent)].get();
        Transform* t = parent ? parent->Find(bone.name) : nullptr;
        // A missing bone is stored too, as null, to keep the later indexes in step; its own
        // children then come out null as well.
        bones_.emplace_back(t);
        if (!t) continue;
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>()) {
            bodies_.emplace_back(body);
            // A copy taken while its rag doll was falling has bodies that are not kinematic; one
            // of them is enough to count as active.
            ragdollActive_ = ragdollActive_ || !body->isKinematic;
        }
        if (auto* joint = t->gameObject()->GetComponent<Joint>()) joints_.emplace_back(joint);
    }
    return true;
}

void Figure::Build() {
    const Rig& r = *rig;
    const int layer = gameObject()->layer();
    for (const RigBone& bone : r.bones) {
        // Reads the parent made earlier in this loop, so a child listed before its parent would
        // fail here.
        Transform* parent = bone.parent < 0 ? transform() : bones_[static_cast<size_t>(bone.parent)].get();
        GameObject* go = GameObject::Create(bone.name, parent);
        go->SetLayer(layer);
        go->transform()->SetLocalPosition(bone.position);
        go->transform()->SetLocalRotation(Rotation::Euler(bone.rotation));
        bones_.emplace_back(go->transform());
    }
    for (const RigPiece& piece : r.pieces) {
        GameObject* go = GameObject::Create(piece.name, bones_[static_cast<size_t>(piece.bone)].get());
        go->SetLayer(layer);
        go->AddComponent<MeshFilter>()->mesh = piece.mesh.get();
        go->AddComponent<MeshRenderer>()->sharedMaterials = {piece.material};
    }
    // The visible pieces are built either way; only bodies, colliders and joints depend on the
    // flag.
    if (!ragdoll) return;
    std::vector<Rigidbody*> bodyOf(r.bones.size(), nullptr);
    for (size_t i = 0; i < r.bones.size(); ++i) {
        const RigBone& bone = r.bones[i];
        if (!bone.hasBody) continue;
        GameObject& go = *bones_[i]->gameObject();
        auto* body = go.AddComponent<Rigidbody>();
        body->mass = bone.body.mass;
        body->isKinematic = true;
        AddCollider(go, bone.body.collider);
        bodyOf[i] = body;
        bodies_.emplace_back(body);
        Rigidbody* above = nullptr;
        // Climbs past bones without a body: if bones 0 and 2 have one and bone 1 between them has
        // none, bone 2 is joined to bone 0.
        for (int p = bone.parent; p >= 0 && !above; p = r.bones[static_cast<size_t>(p)].parent)
            above = bodyOf[static_cast<size_t>(p)];
        // The topmost body has nothing to hang from and gets no joint.
        if (!above) continue;
        Joint* joint = AddJoint(go, bone.body);
        joint->connectedBody = above;
        joints_.emplace_back(joint);
    }
}

void Figure::SetRagdoll(bool on) {
    for (const Ref<Rigidbody>& body : bodies_)
        if (Rigidbody* b = body.get()) b->isKinematic = !on;
    ragdollActive_ = on;
    // Turning it on leaves each bone where the animation put it.
    if (on || !rig) return;
    // Back to the rig's pose; the animation, where it moves a bone, takes it from there.
    const Rig& r = *rig;
    for (size_t i = 0; i < bones_.size() && i < r.bones.size(); ++i)
        if (Transform* t = bones_[i].get()) {
            t->SetLocalPosition(r.bones[i].position);
            t->SetLocalRotation(Rotation::Euler(r.bones[i].rotation));
        }
}

VELMOOR_COMPONENT(Figure, Behaviour) {
    type.Field("rig", &Figure::rig)
        .Field("ragdoll", &Figure::ragdoll)
        .Operation("SetRagdoll", &Figure::SetRagdoll);
}

}  // namespace platform
