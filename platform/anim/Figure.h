#pragma once
// A figure: builds its rig (Rig.h) on its object when it wakes, as child objects:
// one per bone, named after it, and under each bone one per material of its
// shapes, named after the material. An Animator on the same object animates the
// bones by name. Components after the Figure on its object find the bones from
// their Awake on (Bone()). Bones that are already there, as in a copy of a built
// figure, are used as they are.
//
// With `ragdoll`, the bones the rig gives a body get a kinematic Rigidbody, a
// collider and a joint to the nearest body above, all on the figure's layer: they
// follow the animation until SetRagdoll(true) lets them fall under physics (the
// Animator then leaves them alone), and SetRagdoll(false) hands them back.
//   {"type": "Figure", "fields": {"rig": "anim/humanoid/Humanoid"}}

#include "platform/anim/Rig.h"
#include "platform/core/Component.h"

#include <string_view>
#include <vector>

namespace platform {

class Joint;
class Rigidbody;
class Transform;

class Figure : public Behaviour {
public:
    Ref<Rig> rig;
    bool ragdoll = true;  // build the rag doll's bodies and joints

    // The bone of that name, or nullptr.
    Transform* Bone(std::string_view name) const;
    const std::vector<Ref<Transform>>& bones() const { return bones_; }  // in the rig's order
    const std::vector<Ref<Rigidbody>>& bodies() const { return bodies_; }
    const std::vector<Ref<Joint>>& joints() const { return joints_; }

    // True: the bodies fall under physics from where the animation left them; false:
    // they are kinematic again, the bones back in the rig's pose, and follow the
    // animation from its next update.
    void SetRagdoll(bool on);
    bool ragdollActive() const { return ragdollActive_; }

    void Awake() override;

private:
    bool Adopt();
    void Build();

    std::vector<Ref<Transform>> bones_;
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Ref<Joint>> joints_;
    bool ragdollActive_ = false;
};

}  // namespace platform
