/*
 * Takes a snapshot of an object's enabled behaviours and passes each handler call to the engine's
 * hook runner, checking the receiver again just before its call.
 */
#include "platform/ui/ExecuteEvents.h"

#include "platform/core/Engine.h"

namespace platform {

std::vector<Component*> ExecuteEvents::Receivers(const GameObject& target) {
    std::vector<Component*> out;
    for (const auto& c : target.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroying() && b->isActiveAndEnabled())
            out.push_back(b);
    return out;
}

GameObject* ExecuteEvents::Parent(GameObject* go) {
    Transform* parent = go->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

bool ExecuteEvents::Call(Component* receiver, const std::function<void()>& call) {
    // The cast holds because Receivers lists nothing but Behaviours.
    auto* b = static_cast<Behaviour*>(receiver);
    if (b->IsDestroying() || !b->isActiveAndEnabled()) return false;
    Engine::Get().CallHook(b, "UI event", call);
    return true;
}

}  // namespace platform
