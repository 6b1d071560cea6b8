#pragma once
// Scene objects: a name, tag, layer, active flag, a transform and components.
// The scene owns its objects and an object owns its components; game code holds
// them through Ref<> and creates and destroys them only through the calls below.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;
struct TypeInfo;

class GameObject final : public Object {
public:
    // A new empty object in the active scene (or under `parent`, in its scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Static objects feed the navigation bake and never move.
    bool isStatic() const { return static_; }
    void SetStatic(bool s) { static_ = s; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Changes whenever any object changes parent or becomes active or inactive in
    // the hierarchy: what a cache of the objects above something must look again at.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    static void BumpHierarchyVersion() { ++hierarchyVersion_; }

    // Components, in the order they were added; index 0 is the transform.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* AddComponent() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        Attach(std::move(owned), nullptr);
        return raw;
    }
    // By registered type name; nullptr (and an error in the log) for unknown names.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (T* t = c->template As<T>()) return t;
        return nullptr;
    }
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T& t) { out.push_back(&t); });
        return out;
    }
    // Calls `visit(T&)` for each of its T components in order, without making a list
    // (for code that runs every frame).
    template <class T, class F>
    void ForEachComponent(F&& visit) const {
        for (size_t i = 0; i < components_.size(); ++i)  // by index: `visit` may add components
            if (Component* c = components_[i].get(); !c->destroyed_)
                if (T* t = c->template As<T>()) visit(*t);
    }
    // The component of type T on the descendant at `path` ("Panel/Label"), or nullptr.
    template <class T>
    T* FindChildComponent(std::string_view path) const {
        Transform* child = transform_->Find(path);
        return child ? child->gameObject()->GetComponent<T>() : nullptr;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    // Active objects in loaded scenes (the persistent scene included).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    void SetName(std::string name) override { name_ = std::move(name); }

    // Engine internals.
    void Attach(std::unique_ptr<Component> component, const TypeInfo* type);
    template <class F>
    void VisitTree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return;
        VisitTreeImpl(includeInactive, visit);
    }
    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    GameObject() = default;

    template <class F>
    bool VisitTreeImpl(bool includeInactive, F& visit) const {
        if (!visit(*this)) return false;
        for (Transform* child : transform_->children()) {
            const GameObject* g = child->gameObject();
            if (!includeInactive && !g->activeInHierarchy_) continue;
            if (!g->VisitTreeImpl(includeInactive, visit)) return false;
        }
        return true;
    }
    void OnParentChanged();
    void RefreshActive();
    void CollectActivityChanges(bool parentActive, std::vector<GameObject*>& changed);
    void RunActivationCallbacks(bool nowActive);

    inline static uint64_t hierarchyVersion_ = 1;

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool static_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    // False while a scene or template is still being built: no lifecycle calls yet.
    bool live_ = true;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

// Destroys an object, component or asset at the end of this frame (or after
// `delay` seconds of scaled time). Destroying an object destroys its children.
// Outside the frame loop, every lifecycle hook and every routine it takes effect at once.
void Destroy(Object* object, float delay = 0.0f);
// Moves a root object (with its children) to the scene that survives scene loads.
void DontDestroyOnLoad(GameObject* object);
// A copy of `original` and its children with every registered field copied;
// references inside the copied tree point into the copy. Same name as the original.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);

}  // namespace platform
