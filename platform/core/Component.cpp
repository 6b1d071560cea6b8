/*
 * Ties components to their game object and passes a behaviour's requests on to the engine.
 * Routines and delayed calls are not stored in the behaviour: the engine holds them, with the
 * behaviour as the key for stopping, counting and cancelling.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace platform {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::objectName() const {
    // Static, so the returned reference stays valid for a component without an object.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

bool Behaviour::isActiveAndEnabled() const {
    const GameObject* go = gameObject();
    return enabled_ && go && go->activeInHierarchy() && IsAwake();
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    GameObject* go = gameObject();
    // Before Awake or on an inactive object only the flag changes; the engine is not told.
    if (!go || !IsAwake() || !go->activeInHierarchy()) return;
    Engine& engine = Engine::Get();
    if (on)
        engine.ActivateBehaviour(this);
    else
        engine.DisableBehaviour(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine, std::string name) {
    GameObject* go = gameObject();
    // Only the object has to be active: a disabled behaviour may still start routines. On refusal
    // the routine is dropped and the handle is empty.
    if (!go || !go->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + objectName() +
                        "' is inactive!");
        return {};
    }
    return Engine::Get().routines().Start(this, std::move(routine), std::move(name));
}

void Behaviour::StopCoroutine(std::string_view name) {
    Engine::Get().routines().StopNamed(this, name);
}
void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    Engine::Get().routines().Stop(handle.id);
}
void Behaviour::StopAllCoroutines() {
    Engine::Get().routines().StopAll(this);
}
int Behaviour::RunningRoutineCount() const {
    return Engine::Get().routines().CountFor(this);
}

void Behaviour::Invoke(std::string_view operation, float delay) {
    // A rate of 0 marks a single call, which is why InvokeRepeating refuses rates at or near zero.
    Engine::Get().AddInvoke(this, operation, delay, 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delay, float rate) {
    if (rate <= 0.00001f) {
        Debug::LogError("Invoke repeat rate has to be larger than 0.00001F");
        return;
    }
    Engine::Get().AddInvoke(this, operation, delay, rate);
}

void Behaviour::CancelInvoke() {
    Engine::Get().CancelInvokes(this, {});
}
void Behaviour::CancelInvoke(std::string_view operation) {
    // To the engine call an empty name means every operation, as CancelInvoke() uses it. An empty
    // name given here must cancel nothing, so it is stopped first; IsInvoking does the same.
    if (!operation.empty()) Engine::Get().CancelInvokes(this, operation);
}
bool Behaviour::IsInvoking() const {
    return Engine::Get().HasInvoke(this, {});
}
bool Behaviour::IsInvoking(std::string_view operation) const {
    return !operation.empty() && Engine::Get().HasInvoke(this, operation);
}

}  // namespace platform
