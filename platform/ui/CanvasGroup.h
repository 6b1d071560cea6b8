#pragma once
// Opacity and input switches for a whole UI subtree. Groups nest: alpha multiplies
// down the tree and the two switches must be on in every group above (a group with
// `ignoreParentGroups` starts afresh). A disabled CanvasGroup component counts as
// absent. Alpha does not affect hit-testing: a transparent panel that still blocks
// raycasts keeps swallowing the pointer, as a faded-out overlay must not.

#include "platform/core/Component.h"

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
    static State Effective(const GameObject& object);
    // One more level of the tree: `inherited` combined with this object's groups.
    static State Apply(const GameObject& object, State inherited);
};

}  // namespace platform
