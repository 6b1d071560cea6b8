/*
 * Lets code reach components, operations and fields through their registered names, without
 * including the concrete types. Find and On locate a component, Call runs an operation on it, and
 * GetBool, SetBool and GetRef go through the same field descriptions that saving and loading use.
 * Failures come back as false, null or the caller's default instead of an exception.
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
using platform::Component;
using platform::FieldInfo;
using platform::Json;
using platform::Object;
using platform::TypeInfo;

// The field with its owner pointer, cast through the type that declares it.
struct FoundField {
    const FieldInfo* field = nullptr;
    void* owner = nullptr;
};

FoundField FindField(const Component* target, std::string_view name) {
    if (!target || target->IsDestroying()) return {};
    // The search goes from the concrete type up through its bases, so the most derived field of a
    // given name wins. fromObject gives the pointer the field's accessors expect for that
    // declaring type.
    for (const TypeInfo* t = target->type(); t; t = t->base())
        for (const FieldInfo& f : t->fields)
            if (f.name == name && t->fromObject) return {&f, t->fromObject(const_cast<Component*>(target))};
    return {};
}

// Keeps the object a reference field points at instead of writing it out.
class CaptureRef final : public platform::SaveContext {
public:
    // The writer's JSON result is of no use here, so an empty value is returned and the pointer is
    // kept.
    Json RefTo(const Object* target) override {
        captured = const_cast<Object*>(target);
        return Json();
    }
    Object* captured = nullptr;
};

// Plain values never need references resolved.
class ValueOnly final : public platform::LoadContext {
public:
    ValueOnly() : LoadContext("runtime") {}
    void Defer(const Json&, std::function<std::string(platform::GameObject*)>) override {}
};
}  // namespace

// With several matches, the first in scene and object order is returned.
Component* Find(std::string_view type) {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) return nullptr;
    for (const auto& scene : engine->scenes())
        for (const auto& object : scene->objects())
            if (Component* c = On(object.get(), type)) return c;
    return nullptr;
}

Component* On(const platform::GameObject* object, std::string_view type) {
    return object && !object->destroyed() ? object->GetComponent(type) : nullptr;
}

// False means a null target, an unknown operation or a standard exception, and only the exception
// is logged. The operation runs on the receiver found by ResolveOperation, which need not be the
// target itself.
bool Call(Object* target, std::string_view operation, const platform::Value& arg) {
    if (!target) return false;
    Object* receiver = nullptr;
    const platform::OperationInfo* op = platform::ResolveOperation(*target, operation, receiver);
    if (!op) return false;
    try {
        op->call(*receiver, arg);
    } catch (const std::exception& e) {
        const auto* component = dynamic_cast<const Component*>(target);
        platform::Debug::LogError("RegisteredCalls:: " + std::string(operation) + " on '" +
                                  (component ? component->objectName() : target->name()) +
                                  "' failed: " + e.what());
        return false;
    }
    return true;
}

// A missing field and a field that is not a boolean both give the absent value.
bool GetBool(const Component* target, std::string_view field, bool absent) {
    const FoundField f = FindField(target, field);
    if (!f.field) return absent;
    CaptureRef ctx;
    const Json value = f.field->write(f.owner, ctx);
    return value.is_boolean() ? value.get<bool>() : absent;
}

bool SetBool(Component* target, std::string_view field, bool value) {
    if (!target || target->IsDestroying() || !target->type()) return false;
    ValueOnly ctx;
    try {
        return platform::ReadObjectField(*target, *target->type(), field, Json(value), ctx);
    } catch (const platform::DataError& e) {
        platform::Debug::LogError(std::string("RegisteredCalls:: ") + e.what());
        return false;
    }
}

// A field that holds no reference never calls RefTo, so the result stays null.
Object* GetRef(const Component* target, std::string_view field) {
    const FoundField f = FindField(target, field);
    if (!f.field) return nullptr;
    CaptureRef ctx;
    f.field->write(f.owner, ctx);
    return ctx.captured;
}

}  // namespace orvane::registered
