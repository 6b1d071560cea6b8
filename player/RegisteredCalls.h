#pragma once
// Reaching components of other subsystems by their registered names, through the
// seams of RegisteredSeams.h: the type, a field or an operation. Game code uses it
// for the managers it calls that may be missing from a scene (the rewards service,
// the touch HUD's buttons, the pressure panel, the camera shake, the enemy
// director's flags): a missing component reads as absent and the call is skipped.
// A seam whose type is registered without its member logs an error once and reads
// as absent from then on.

#include "player/RegisteredSeams.h"

#include <string>

namespace platform {
class Component;
class GameObject;
class Object;
}  // namespace platform

namespace orvane::registered {

// The first live component of the seam's type in the loaded scenes (the persistent
// scene first), or nullptr.
platform::Component* Find(const seams::Type& type);
// The component of the seam's type on `object`, or nullptr.
platform::Component* On(const platform::GameObject* object, const seams::Type& type);
// Runs the operation on a component, or on the component of an object that has it;
// false when the target is none or has no such operation.
bool Call(platform::Object* target, const seams::Operation& operation, const platform::Value& arg = {});
// A bool field; `absent` when there is no target or no such field.
bool GetBool(const platform::Component* target, const seams::BoolField& field, bool absent);
// Writes a bool field; false when there is no target or no such field.
bool SetBool(platform::Component* target, const seams::BoolField& field, bool value);
// The target of an object-reference field; nullptr when unset or absent.
platform::Object* GetRef(const platform::Component* target, const seams::RefField& field);

// Typed form of GetRef for engine types: nullptr unless the target is a T (or an
// object carrying one).
template <class T>
T* GetRefAs(const platform::Component* target, const seams::RefField& field) {
    platform::Object* o = GetRef(target, field);
    if (auto* t = dynamic_cast<T*>(o)) return t;
    if (auto* go = dynamic_cast<platform::GameObject*>(o)) return go->GetComponent<T>();
    return nullptr;
}

// Why the seam's registered type does not fit it (no such member, or one of another
// kind); empty when it fits or when the type is not registered yet.
std::string SeamProblem(const seams::Seam& seam);

}  // namespace orvane::registered
