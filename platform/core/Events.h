#pragma once
// Scene events: lists of calls of registered operations, set in scene files,
// plus listeners added by code. In data:
//   "onOpen": [ {"target": "lamp", "component": "Light", "call": "SetEnabled", "arg": true},
//               {"target": "door2", "call": "SetActive", "arg": false},
//               {} ]
// "component" may be left out: the call goes to the first component of the target
// (or the object itself) that has the operation. Empty entries are skipped.

#include "platform/core/Reflection.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Names a listener added by code, so its owner can take it off again.
using ListenerId = uint64_t;

struct EventCall {
    Ref<Object> target;     // a component, or a GameObject
    std::string operation;  // empty: the entry is skipped
    Value arg;
    // Runs the call; a destroyed target or an unknown operation does nothing.
    void Invoke() const;
};

class EventList {
public:
    // Persistent calls first, in order, then listeners in the order they were added.
    void Invoke() const;
    ListenerId AddListener(std::function<void()> listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    // Takes off one listener; an id already taken off does nothing.
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(calls.size()); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    bool empty() const { return calls.empty() && listeners_.empty(); }

    std::vector<EventCall> calls;

private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    ListenerId lastId_ = 0;
};

// Finds the operation to call on `target` (a component or an object) by name.
// Sets `receiver` to the object that has it.
const OperationInfo* ResolveOperation(Object& target, std::string_view operation, Object*& receiver);

template <>
struct FieldCodec<EventList> {
    static void Read(const Json& j, EventList& v, LoadContext& ctx);
    static Json Write(const EventList& v, SaveContext& ctx);
};

}  // namespace platform
