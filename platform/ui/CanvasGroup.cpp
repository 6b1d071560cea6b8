#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace platform {

namespace {

// Bumped when a group is switched on or off (which adding and destroying one do).
uint64_t groupsVersion = 1;

// Both counters only grow, so their sum changes whenever either does.
uint64_t Version() {
    return GameObject::hierarchyVersion() + groupsVersion;
}

CanvasGroup::State Combine(const CanvasGroup& g, CanvasGroup::State inherited) {
    if (g.ignoreParentGroups) inherited = CanvasGroup::State{};
    inherited.alpha *= Mathf::Clamp01(g.alpha);
    inherited.interactable = inherited.interactable && g.interactable;
    inherited.blocksRaycasts = inherited.blocksRaycasts && g.blocksRaycasts;
    return inherited;
}

// The last enabled group on `object` before component `end`, or nullptr.
CanvasGroup* LastGroupOn(const GameObject& object, size_t end) {
    const auto& comps = object.components();
    for (size_t i = end; i-- > 0;)
        if (auto* g = comps[i]->As<CanvasGroup>(); g && !g->IsDestroying() && g->isActiveAndEnabled())
            return g;
    return nullptr;
}

// The last enabled group on `from` or on the nearest object above it that has one.
CanvasGroup* InnermostFrom(const Transform* from) {
    for (const Transform* t = from; t; t = t->parent()) {
        const GameObject& go = *t->gameObject();
        if (CanvasGroup* g = LastGroupOn(go, go.components().size())) return g;
    }
    return nullptr;
}

}  // namespace

CanvasGroup::State CanvasGroup::Apply(const GameObject& object, State inherited) {
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
        if (g.isActiveAndEnabled()) inherited = Combine(g, inherited);
    });
    return inherited;
}

CanvasGroup::State CanvasGroup::Effective(const GameObject& object) {
    CanvasGroup* innermost = InnermostFrom(object.transform());
    return innermost ? innermost->Sum() : State{};
}

CanvasGroup::State CanvasGroup::Above::Of(const GameObject& object) {
    if (version_ != Version()) {
        innermost_ = InnermostFrom(object.transform());
        version_ = Version();
    }
    CanvasGroup* innermost = innermost_.get();
    return innermost ? innermost->Sum() : State{};
}

CanvasGroup* CanvasGroup::Outer() {
    if (outerVersion_ != Version()) {
        const GameObject& go = *gameObject();
        const auto& comps = go.components();
        size_t own = 0;
        while (own < comps.size() && comps[own].get() != this) ++own;
        CanvasGroup* outer = LastGroupOn(go, own);
        outer_ = outer ? outer : InnermostFrom(go.transform()->parent());
        outerVersion_ = Version();
    }
    return outer_.get();
}

// A group switched off since the chain was found (its OnDisable is still on the way
// while its object goes inactive) counts as absent, as it would in a fresh walk.
CanvasGroup::State CanvasGroup::Sum() {
    CanvasGroup* outer = Outer();
    const State inherited = outer ? outer->Sum() : State{};
    return isActiveAndEnabled() ? Combine(*this, inherited) : inherited;
}

void CanvasGroup::OnEnable() {
    ++groupsVersion;
}

void CanvasGroup::OnDisable() {
    ++groupsVersion;
}

VELMOOR_COMPONENT(CanvasGroup, Behaviour) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace platform
