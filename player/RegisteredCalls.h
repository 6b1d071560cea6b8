#pragma once
// Reaching components of other subsystems by their registered names: the type, a
// field or an operation. Game code uses it for the managers it calls that may be
// missing from a scene (the level loader's flashlight flags, the rewards service,
// the touch HUD's buttons, the pressure panel, the camera shake, the enemy
// director's flags): a missing component, field or operation reads as absent and
// the call is skipped.

#include "platform/core/Reflection.h"

#include <string_view>

namespace platform {
class Component;
class GameObject;
class Object;
}  // namespace platform

namespace orvane::registered {

// The first live component of the registered type `type` in the loaded scenes
// (the persistent scene first), or nullptr.
platform::Component* Find(std::string_view type);
// The component of registered type `type` on `object`, or nullptr.
platform::Component* On(const platform::GameObject* object, std::string_view type);
// Runs a registered operation on a component or object; false when the target is
// none or has no such operation.
bool Call(platform::Object* target, std::string_view operation, const platform::Value& arg = {});
// A bool field; `absent` when there is no target or no such field.
bool GetBool(const platform::Component* target, std::string_view field, bool absent);
// Writes a bool field; false when there is no target or no such field.
bool SetBool(platform::Component* target, std::string_view field, bool value);
// The target of an object-reference field; nullptr when unset or absent.
platform::Object* GetRef(const platform::Component* target, std::string_view field);

// Typed form of GetRef for engine types: nullptr unless the target is a T (or an
// object carrying one).
template <class T>
T* GetRefAs(const platform::Component* target, std::string_view field) {
    platform::Object* o = GetRef(target, field);
    if (auto* t = dynamic_cast<T*>(o)) return t;
    if (auto* go = dynamic_cast<platform::GameObject*>(o)) return go->GetComponent<T>();
    return nullptr;
}

}  // namespace orvane::registered
