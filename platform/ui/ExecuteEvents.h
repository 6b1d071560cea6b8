#pragma once
// Delivering one UI event to the components of an object. Only components that
// are enabled on an active object receive it; a handler that throws is logged
// against its component and the others still run.

#include "platform/core/GameObject.h"
#include "platform/ui/EventInterfaces.h"

#include <functional>
#include <vector>

namespace platform {

class ExecuteEvents {
public:
    // Calls `fn` on every receiving component of `target` that implements Handler;
    // true when at least one did.
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*fn)(Data&)) {
        if (!target) return false;
        bool handled = false;
        for (Component* c : Receivers(*target)) {
            auto* h = dynamic_cast<Handler*>(c);
            if (h && Call(c, [&] { (h->*fn)(data); })) handled = true;
        }
        return handled;
    }

    // Whether `target` has a receiving component implementing Handler.
    template <class Handler>
    static bool CanHandle(const GameObject* target) {
        if (!target) return false;
        for (Component* c : Receivers(*target))
            if (dynamic_cast<Handler*>(c)) return true;
        return false;
    }

    // The first object from `start` up through its parents that can handle it.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* go = start; go; go = Parent(go))
            if (CanHandle<Handler>(go)) return go;
        return nullptr;
    }

    // Delivers to the first object from `start` upwards that handles it; returns it.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* start, Data& data, void (Handler::*fn)(Data&)) {
        GameObject* go = GetEventHandler<Handler>(start);
        if (go) Execute<Handler>(go, data, fn);
        return go;
    }

private:
    static std::vector<Component*> Receivers(const GameObject& target);
    static GameObject* Parent(GameObject* go);
    // Runs the call unless an earlier handler switched the receiver off.
    static bool Call(Component* receiver, const std::function<void()>& call);
};

}  // namespace platform
