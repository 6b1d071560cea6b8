#pragma once
// Opacity and input switches for a whole UI subtree. Groups nest: alpha multiplies
// down the tree and the two switches must be on in every group above (a group with
// `ignoreParentGroups` starts afresh). A disabled CanvasGroup component counts as
// absent. Alpha does not affect hit-testing: a transparent panel that still blocks
// raycasts keeps swallowing the pointer, as a faded-out overlay must not.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>

namespace platform {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;          // 0..1, multiplies every graphic below
    bool interactable = true;    // controls below react to the pointer and keys
    bool blocksRaycasts = true;  // graphics below can be hit by the pointer
    bool ignoreParentGroups = false;

    // What the groups on and above an object add up to.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // Walks the tree up from the object; for a question asked now and then.
    static State Effective(const GameObject& object);
    // One more level of the tree: `inherited` combined with this object's groups.
    static State Apply(const GameObject& object, State inherited);

    // The same answer for one object asked often (a control, every frame). It keeps
    // which groups lie above the object and looks for them again only after an
    // object changed parent or activity or a group came, went, or was switched on or
    // off. The groups' fields are read at each call, so writing them needs no notice.
    class Above {
    public:
        State Of(const GameObject& object);

    private:
        uint64_t version_ = 0;
        Ref<CanvasGroup> innermost_;  // the last group to apply; none when no group is above
    };

    void OnEnable() override;
    void OnDisable() override;

private:
    // This group's sum: its own fields over what the groups applied before it give.
    State Sum();
    // The group applied just before this one: an earlier one on the same object, or
    // the innermost one above. Kept like Above's.
    CanvasGroup* Outer();

    Ref<CanvasGroup> outer_;
    uint64_t outerVersion_ = 0;
};

}  // namespace platform
