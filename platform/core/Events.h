#pragma once
// Scene events: lists of calls of registered operations, set in scene files,
// plus listeners added by code. In data:
//   "onOpen": [ {"target": "lamp", "component": "Light", "call": "SetEnabled", "arg": true},
//               {"target": "door2", "call": "SetActive", "arg": false},
//               {} ]
// "component" may be left out: the call goes to the first component of the target
// (or the object itself) that has the operation. Empty entries are skipped.

#include "platform/core/Reflection.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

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
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(calls.size()); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    bool empty() const { return calls.empty() && listeners_.empty(); }

    std::vector<EventCall> calls;

private:
    std::vector<std::function<void()>> listeners_;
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
