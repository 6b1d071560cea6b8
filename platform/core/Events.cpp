/*
 * Turns operation names into calls on live objects, and carries lists of such calls to and from
 * JSON. ResolveOperation serves both ends: Read uses it to reject a name the target cannot answer,
 * and EventCall::Invoke uses it again on every run to find the receiver. Read fills an entry in
 * two stages, first the name and then, through ctx.Defer, the target and argument, which depend on
 * other objects. Until the second stage an entry has no target, and invoking it does nothing.
 */
#include "platform/core/Events.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

// For a GameObject, its own operations win over those of its components, which are tried in list
// order; a component without a type is passed over. Another target is asked only about its own
// type, so naming a component never falls back to its siblings. On failure both the result and
// `receiver` are null.
const OperationInfo* ResolveOperation(Object& target, std::string_view operation, Object*& receiver) {
    receiver = nullptr;
    auto& registry = TypeRegistry::Instance();
    if (auto* go = dynamic_cast<GameObject*>(&target)) {
        if (const TypeInfo* t = registry.Of<GameObject>())
            if (const OperationInfo* op = t->FindOperation(operation)) {
                receiver = go;
                return op;
            }
        for (const auto& c : go->components())
            if (c->type())
                if (const OperationInfo* op = c->type()->FindOperation(operation)) {
                    receiver = c.get();
                    return op;
                }
        return nullptr;
    }
    const TypeInfo* t = registry.TypeOf(target);
    if (!t) return nullptr;
    const OperationInfo* op = t->FindOperation(operation);
    if (op) receiver = &target;
    return op;
}

// The name is resolved at each run, so a GameObject target can reach a component added after
// loading. A std::exception from the operation is logged here, which lets the later calls of the
// list still run.
void EventCall::Invoke() const {
    Object* t = target.get();
    if (!t || operation.empty()) return;
    Object* receiver = nullptr;
    const OperationInfo* op = ResolveOperation(*t, operation, receiver);
    if (!op) {
        Debug::LogError("Event:: '" + t->name() + "' has no operation '" + operation + "'.");
        return;
    }
    try {
        op->call(*receiver, arg);
    } catch (const std::exception& e) {
        Debug::LogError("Event:: " + operation + " on '" + t->name() + "' failed: " + e.what());
    }
}

void EventList::Invoke() const {
    // Held until the last listener returns, so Engine::CanReplaceScenes() stays false throughout.
    const Engine::EventScope scope;
    // Copies: a call may change the list it came from.
    const std::vector<EventCall> calls_ = calls;
    for (const EventCall& c : calls_) c.Invoke();
    // Copied only after the persistent calls have run: a listener that one of them adds is called
    // in this same Invoke, while one added by a listener waits for the next. A listener removed by
    // an earlier listener still runs this time, so what it captured must still be alive.
    const auto listeners = listeners_;
    for (const auto& l : listeners) {
        try {
            l.call();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Event:: a listener failed: ") + e.what());
        }
    }
}

namespace {
// The kind comes from the operation, not from the JSON, so the same number is read as Int or Float
// as the operation declares. An argument given to a None operation is dropped.
Value ReadArg(const Json& j, ArgKind kind, LoadContext& ctx) {
    switch (kind) {
        case ArgKind::None:
            return {};
        case ArgKind::Bool:
            if (!j.is_boolean()) ctx.Fail("a bool argument", j);
            return j.get<bool>();
        case ArgKind::Int:
            return detail::ReadInt(j, ctx);
        case ArgKind::Float:
            return detail::ReadFloat(j, ctx);
        case ArgKind::String:
            if (!j.is_string()) ctx.Fail("a string argument", j);
            return j.get<std::string>();
        case ArgKind::Object:
            return {};  // resolved with the other references
    }
    return {};
}
}  // namespace

void FieldCodec<EventList>::Read(const Json& j, EventList& v, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("a list of calls [{\"target\": ..., \"call\": ...}]", j);
    v.calls.clear();
    // Sized once, before the loop: the deferred lambdas keep pointers to these elements, so the
    // list must not grow or be cleared until they have run.
    v.calls.resize(j.size());
    const std::string field = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& entry = j[i];
        // Errors then name the entry, such as onOpen[1] for the second call.
        ctx.field = field + "[" + std::to_string(i) + "]";
        if (entry.is_null() || (entry.is_object() && entry.empty())) continue;
        if (!entry.is_object()) ctx.Fail("a call {\"target\": ..., \"call\": ...}", entry);
        // A misspelt key would otherwise drop the call without a word.
        JsonReader(entry, ctx.Place()).OnlyKeys({"target", "component", "call", "arg"});
        const Json target = entry.value("target", Json());
        if (entry.contains("call") && !entry["call"].is_string())
            ctx.Fail("the name of an operation", entry["call"]);
        if (entry.contains("component") && !entry["component"].is_string())
            ctx.Fail("a component type name", entry["component"]);
        const std::string call = entry.value("call", "");
        if (target.is_null() || call.empty()) continue;
        const std::string component = entry.value("component", "");
        const Json arg = entry.value("arg", Json());
        // An object argument may be {"ref": X} or a bare string. Which reading applies is known
        // only once the operation is resolved, so the raw `arg` is kept too: "lamp" is a reference
        // for an Object operation but plain text for a String one.
        const Json argRef =
            arg.is_object() && arg.contains("ref") ? arg["ref"] : Json(arg.is_string() ? arg : Json());
        EventCall* slot = &v.calls[i];
        slot->operation = call;
        LoadContext* context = &ctx;
        // Returns an empty string on success, otherwise words for what was expected. `slot` and
        // `context` are raw pointers, so the list and the load context must outlive this call.
        ctx.Defer(target, [slot, component, call, arg, argRef, context](GameObject* go) -> std::string {
            Object* receiverTarget = go;
            if (!component.empty()) {
                Component* c = go->GetComponent(component);
                if (!c) return "an object with a " + component + " component";
                receiverTarget = c;
            }
            Object* receiver = nullptr;
            const OperationInfo* op = ResolveOperation(*receiverTarget, call, receiver);
            if (!op) return "an object with an operation '" + call + "'";
            // With no component named this stays the GameObject, not the receiver just found.
            slot->target = receiverTarget;
            LoadContext& ctx2 = *context;
            if (op->arg == ArgKind::Object) {
                if (!argRef.is_null())
                    ctx2.Defer(argRef, [slot](GameObject* argObject) {
                        slot->arg = Ref<Object>(argObject);
                        return std::string();
                    });
            } else if (!arg.is_null()) {
                try {
                    slot->arg = ReadArg(arg, op->arg, ctx2);
                } catch (const DataError&) {
                    return std::string(ArgKindName(op->arg)) + " argument for '" + call + "'";
                }
            } else if (op->arg != ArgKind::None) {
                // A missing or null argument is reported for every kind except None and Object.
                return std::string(ArgKindName(op->arg)) + " argument for '" + call + "' (\"arg\")";
            }
            return {};
        });
    }
    ctx.field = field;
    // Skipped entries stay as empty calls so indices match the file.
}

Json FieldCodec<EventList>::Write(const EventList& v, SaveContext& ctx) {
    Json out = Json::array();
    for (const EventCall& c : v.calls) {
        Object* t = c.target.get();
        if (!t || c.operation.empty()) {
            // Written as {} rather than left out, so the entries after it keep their indices on
            // reload.
            out.push_back(Json::object());
            continue;
        }
        Json entry;
        if (auto* comp = dynamic_cast<Component*>(t)) {
            entry["target"] = ctx.RefTo(comp->gameObject());
            if (comp->type()) entry["component"] = comp->type()->name;
        } else {
            entry["target"] = ctx.RefTo(t);
        }
        entry["call"] = c.operation;
        // A monostate means no argument and writes no key.
        std::visit(
            [&](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<A, Ref<Object>>)
                    entry["arg"] = ctx.RefTo(a.get());
                else if constexpr (!std::is_same_v<A, std::monostate>)
                    entry["arg"] = a;
            },
            c.arg);
        out.push_back(entry);
    }
    return out;
}

}  // namespace platform
