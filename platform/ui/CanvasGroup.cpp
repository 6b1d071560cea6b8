/*
 * Works out the opacity and input state that groups give an object. One level is combined at a
 * time, from the top of the tree down, so code already walking downwards can carry the state
 * along.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

#include <vector>

namespace platform {

CanvasGroup::State CanvasGroup::Apply(const GameObject& object, State inherited) {
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        if (!g->isActiveAndEnabled()) continue;
        // The reset comes before this group's own values, which therefore still count: alpha 0.5
        // under an inherited 0.2 gives 0.5, not 0.1.
        if (g->ignoreParentGroups) inherited = State{};
        inherited.alpha *= Mathf::Clamp01(g->alpha);
        inherited.interactable = inherited.interactable && g->interactable;
        inherited.blocksRaycasts = inherited.blocksRaycasts && g->blocksRaycasts;
    }
    return inherited;
}

CanvasGroup::State CanvasGroup::Effective(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = object.transform(); t; t = t->parent()) chain.push_back(t->gameObject());
    State state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Apply(**it, state);
    return state;
}

VELMOOR_COMPONENT(CanvasGroup, Behaviour) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace platform
