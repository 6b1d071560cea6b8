/*
 * Turns a seam, a type and member named by strings, into a lookup, a call or a field access on a
 * live component. The lookups, calls and field accesses rely on Usable, which compares the seam
 * with the type registry once and keeps the verdict in the seam itself. All callers of a seam
 * therefore share that verdict, and a seam that failed gives the absent result: nullptr, false or
 * the caller's default.
 */
#include "player/RegisteredCalls.h"

#include "platform/core/Engine.h"
#include "platform/core/Events.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <exception>
#include <string>

namespace orvane::registered {

namespace {
using platform::ArgKind;
using platform::Component;
using platform::Object;
using platform::ObjectField;
using platform::TypeInfo;
using seams::State;

// Why a registered type does not fit the seam; empty when it does.
std::string Misfit(const seams::Seam& seam, const TypeInfo& type) {
    const std::string owner(seam.type);
    const auto quoted = [](std::string_view s) { return "'" + std::string(s) + "'"; };
    switch (seam.kind) {
        case seams::Kind::Type: {
            const TypeInfo* component = platform::TypeRegistry::Instance().Of<Component>();
            return component && type.IsA(*component) ? "" : quoted(owner) + " is not a component type";
        }
        case seams::Kind::BoolField:
        case seams::Kind::RefField: {
            const bool isBool = seam.kind == seams::Kind::BoolField;
            const platform::FieldInfo* f = type.FindField(seam.member);
            if (f && f->kind == (isBool ? ArgKind::Bool : ArgKind::Object)) return {};
            return owner + " has no " + (isBool ? "bool" : "reference") + " field " + quoted(seam.member);
        }
        case seams::Kind::Operation: {
            const platform::OperationInfo* op = type.FindOperation(seam.member);
            // Name and argument kind must both match: an operation registered with a bool argument
            // does not fit a seam declared with None.
            if (op && op->arg == seam.arg) return {};
            return owner + " has no operation " + quoted(seam.member) + " taking " + ArgKindName(seam.arg);
        }
    }
    return {};
}

// Checks the seam against the registry at its first use (every type registers
// before the game starts); a registered type that does not fit is reported once.
bool Usable(const seams::Seam& seam) {
    if (seam.state == State::Unchecked) {
        const TypeInfo* type = platform::TypeRegistry::Instance().Find(seam.type);
        const std::string misfit = type ? Misfit(seam, *type) : "";
        if (!misfit.empty())
            platform::Debug::LogError("RegisteredCalls:: " + misfit + "; it reads as absent.");
        // A missing type is remembered too, without a log, so a type registered after this first
        // use would still read as absent.
        seam.state = !type ? State::TypeMissing : misfit.empty() ? State::Usable : State::Broken;
    }
    return seam.state == State::Usable;
}

// The field of a live target that a usable seam names, when it is of `kind`.
ObjectField FieldOf(const Component* target, const seams::Seam& seam, ArgKind kind) {
    if (!Usable(seam) || !target || target->IsDestroying() || !target->type()) return {};
    // The lookup takes a mutable component, hence the cast; GetBool and GetRef only read through
    // the result, and SetBool starts from a non-const target.
    const ObjectField f =
        platform::FindObjectField(*const_cast<Component*>(target), *target->type(), seam.member);
    // Matching the kind here is what lets GetBool and GetRef call std::get without it throwing on
    // another alternative.
    return f && f.kind() == kind ? f : ObjectField{};
}

}  // namespace

// Runs the check without touching the seam's state, so asking does not fix the verdict that Usable
// stores at first use.
std::string SeamProblem(const seams::Seam& seam) {
    const TypeInfo* type = platform::TypeRegistry::Instance().Find(seam.type);
    return type ? Misfit(seam, *type) : "";
}

Component* Find(const seams::Type& type) {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine || !Usable(type)) return nullptr;
    for (const auto& scene : engine->scenes())
        for (const auto& object : scene->objects())
            if (Component* c = On(object.get(), type)) return c;
    return nullptr;
}

Component* On(const platform::GameObject* object, const seams::Type& type) {
    return Usable(type) && object && !object->destroyed() ? object->GetComponent(type.type) : nullptr;
}

bool Call(Object* target, const seams::Operation& operation, const platform::Value& arg) {
    if (!Usable(operation) || !target) return false;
    Object* receiver = nullptr;
    // The receiver can differ from the target, as when the target is an object and one of its
    // components has the operation, so the call below goes to the receiver.
    const platform::OperationInfo* op = platform::ResolveOperation(*target, operation.member, receiver);
    if (!op) return false;
    try {
        op->call(*receiver, arg);
    } catch (const std::exception& e) {
        // The exception ends here and becomes false, so a false result can also mean that the
        // operation ran partway.
        const auto* component = dynamic_cast<const Component*>(target);
        platform::Debug::LogError("RegisteredCalls:: " + std::string(operation.member) + " on '" +
                                  (component ? component->objectName() : target->name()) +
                                  "' failed: " + e.what());
        return false;
    }
    return true;
}

bool GetBool(const Component* target, const seams::BoolField& field, bool absent) {
    const ObjectField f = FieldOf(target, field, ArgKind::Bool);
    return f ? std::get<bool>(f.Get()) : absent;
}

bool SetBool(Component* target, const seams::BoolField& field, bool value) {
    const ObjectField f = FieldOf(target, field, ArgKind::Bool);
    return f && f.Set(value);
}

Object* GetRef(const Component* target, const seams::RefField& field) {
    const ObjectField f = FieldOf(target, field, ArgKind::Object);
    return f ? std::get<platform::Ref<Object>>(f.Get()).get() : nullptr;
}

}  // namespace orvane::registered
