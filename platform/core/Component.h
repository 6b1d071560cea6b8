#pragma once
// Components and behaviours, and the lifecycle the engine drives them through.
//
// One frame, in this order (Engine::RunFrame):
//   1. time advances; input devices and scripts are read; the services hand over
//      finished web requests, SDK events and due notifications
//   2. Start of every behaviour enabled since the last frame (creation order)
//   3. for each 0.02 s step of scaled time: FixedUpdate, the physics step with its
//      trigger and contact callbacks, then routines waiting for the fixed step
//   4. Start of behaviours enabled during the fixed steps
//   5. Update
//   6. routines that are due (next frame, scaled and real waits, conditions) and
//      due Invoke / InvokeRepeating calls
//   7. animation and navigation updates
//   8. LateUpdate
//   9. rendering, with image effects
//  10. routines waiting for the end of the frame
//  11. destruction of everything Destroy()ed this frame (OnDisable, OnDestroy)
// Within one step components run in creation order.
//
// Awake runs once, at creation for objects active in the hierarchy, otherwise on
// first activation; OnEnable follows it, and again on every re-enable.
// Deactivating an object (or an ancestor) calls OnDisable and stops every routine of
// its behaviours; disabling a single behaviour calls OnDisable but leaves its
// routines running, as game engines conventionally do. Invoke calls survive both and
// die with the behaviour.

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace platform {

class GameObject;
class Transform;
struct TypeInfo;
class Behaviour;
class Collider;
struct Collision;
struct ControllerColliderHit;

// Which registered type something is, in a form a lookup tests with two loads: its
// depth below its root type and the chain of registered types from the root down
// to it. The type registry (Reflection.h) keeps one per registered type.
struct TypeIdentity {
    uint32_t depth = 0;
    const TypeIdentity* const* chain = nullptr;  // [0] the root type ... [depth] this one
    bool IsA(const TypeIdentity& base) const { return base.depth <= depth && chain[base.depth] == &base; }
};

namespace detail {
// The identity of a registered type, or nullptr for a class the registry does not know.
const TypeIdentity* IdentityOf(const std::type_info& type);
template <class T>
const TypeIdentity* IdentityOf() {
    static const TypeIdentity* identity = nullptr;  // kept once the type is registered
    if (!identity) identity = IdentityOf(typeid(T));
    return identity;
}
}  // namespace detail

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The registered type, or nullptr for unregistered helper components.
    const TypeInfo* type() const { return type_; }

    // This component as a T, or nullptr. By registered type where T is registered
    // (every frame's lookups take this path); by the language's cast for interfaces
    // and for classes the registry does not know.
    template <class T>
    T* As();
    // Every behaviour says so when it is made, so this needs no cast at all.
    Behaviour* AsBehaviour();

    // The owner's name and tag; components have no names of their own.
    const std::string& objectName() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;

    bool IsAwake() const { return awoken_; }
    // Set by the engine once its OnDestroy has run, just before it is freed;
    // Destroy() itself only asks for destruction at the end of the frame.
    bool IsDestroying() const { return destroyed_; }

protected:
    Component() = default;
    struct BehaviourTag {};
    explicit Component(BehaviourTag) : behaviour_(true) {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    // What lookups by type see: the registered type, or for a helper class the
    // nearest registered type it derives from.
    const TypeIdentity* identity_ = nullptr;
    bool behaviour_ = false;
    bool awoken_ = false;
    bool destroyed_ = false;
};

class Behaviour : public Component {
public:
    Behaviour() : Component(BehaviourTag{}) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and awake.
    bool isActiveAndEnabled() const;

    // Lifecycle hooks: override what the behaviour needs. Never call the base
    // versions of the per-frame hooks: they tell the engine a type has no such hook.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { hooks_ &= ~kFixedUpdate; }
    virtual void Update() { hooks_ &= ~kUpdate; }
    virtual void LateUpdate() { hooks_ &= ~kLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics callbacks (delivered during the physics step).
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}
    // A renderer on this object became visible / invisible to some camera.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // Routines. The routine runs at once up to its first wait. `name` lets
    // StopCoroutine(name) find it; routines of a behaviour die with it.
    RoutineHandle StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(std::string_view name);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    // Number of routines of this behaviour still running (for tests and tools).
    int RunningRoutineCount() const;

    // Delayed and repeating calls of a registered operation, in seconds of scaled time.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view operation) const;

    enum Hooks : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
    // OnEnable ran and OnDisable has not since; keeps the pair balanced when an
    // object is switched on again while it is already waking.
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    uint8_t hooks_ = kFixedUpdate | kUpdate | kLateUpdate;
};

inline Behaviour* Component::AsBehaviour() {
    return behaviour_ ? static_cast<Behaviour*>(this) : nullptr;
}

template <class T>
T* Component::As() {
    if constexpr (std::is_same_v<T, Behaviour>) {
        return AsBehaviour();
    } else {
        if constexpr (std::is_base_of_v<Component, T>)
            if (const TypeIdentity* wanted = detail::IdentityOf<T>())
                return identity_ && identity_->IsA(*wanted) ? static_cast<T*>(this) : nullptr;
        return dynamic_cast<T*>(this);
    }
}

}  // namespace platform
