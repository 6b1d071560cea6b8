/*
 * Keeps each object's activity, scene and component list in step, and finds objects by name, path
 * or tag. Activity has two parts: activeSelf_ is what was asked for, while activeInHierarchy_ also
 * needs the parent to be active in the hierarchy. RefreshActive works out the second whenever the
 * first or the parent changes; it settles the flags of the whole subtree before the engine is
 * told, and the engine is told only about live objects. Scenes hold the objects, so a change of
 * scene moves the whole subtree.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"

namespace platform {

// The object is made in the parent's scene from the start, so parenting it needs no move between
// scenes. Without a parent it goes to the active scene.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Get();
    Scene& scene = parent ? *parent->gameObject()->scene() : engine.activeScene();
    GameObject* go = scene.NewObject(std::move(name), true);
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

void GameObject::SetLayer(int layer) {
    // A refused value leaves the old layer in place: 31 is accepted, 32 is logged and ignored.
    if (layer < 0 || layer > 31) {
        Debug::LogError("GameObject::SetLayer:: layer " + std::to_string(layer) + " of '" + name_ +
                        "' must be between 0 and 31.");
        return;
    }
    layer_ = layer;
}

// Under an inactive parent this changes only activeSelf_; no callbacks run until the parent
// becomes active.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

// An object that becomes a root stays in the scene it was in. The scene move comes before
// RefreshActive, so activation callbacks already see the new scene.
void GameObject::OnParentChanged() {
    BumpHierarchyVersion();
    Transform* parent = transform_->parent();
    if (parent && parent->gameObject()->scene_ != scene_) {
        // A child lives in its parent's scene.
        Scene* target = parent->gameObject()->scene_;
        std::vector<GameObject*> subtree;
        VisitTree(true, [&](const GameObject& g) {
            subtree.push_back(const_cast<GameObject*>(&g));
            return true;
        });
        // Take removes the object from its old scene and Adopt gives it to the new one. The old
        // scene is read from each object, before Adopt changes it.
        for (GameObject* g : subtree) target->Adopt(g->scene_->Take(g));
    }
    RefreshActive();
}

void GameObject::RefreshActive() {
    const Transform* parent = transform_->parent();
    const bool parentActive = !parent || parent->gameObject()->activeInHierarchy_;
    std::vector<GameObject*> changed;
    CollectActivityChanges(parentActive, changed);
    if (changed.empty()) return;
    BumpHierarchyVersion();
    if (!live_) return;
    // One value serves the whole list: objects switch on or off together with the first, and those
    // whose state did not change were not collected.
    const bool nowActive = changed.front()->activeInHierarchy_;
    for (GameObject* g : changed) g->RunActivationCallbacks(nowActive);
}

// Flags the whole subtree first, so callbacks see a consistent hierarchy.
void GameObject::CollectActivityChanges(bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = activeSelf_ && parentActive;
    // An unchanged object ends the descent, since its children depend only on it and their own
    // flags. Say P is switched on with children A (self on) and B (self off): P and A are
    // collected, B stays inactive and nothing below B is visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (Transform* c : transform_->children()) c->gameObject()->CollectActivityChanges(now, changed);
}

void GameObject::RunActivationCallbacks(bool nowActive) {
    // Checked per object, because a callback run earlier in the same pass may have destroyed this
    // one.
    if (destroyed_ || !live_) return;
    if (nowActive)
        Engine::Get().ActivateObject(this);
    else
        Engine::Get().DeactivateObject(this);
}

// Without a given type the registry is asked for the exact one. If that is not registered, type_
// stays null and identity_ comes from the nearest registered type, or is null as well.
void GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type) {
    Component* c = component.get();
    c->gameObject_ = this;
    const TypeRegistry& registry = TypeRegistry::Instance();
    c->type_ = type ? type : registry.TypeOf(*c);
    const TypeInfo* identity = c->type_ ? c->type_ : registry.NearestOf(*c);
    c->identity_ = identity ? &identity->identity() : nullptr;
    components_.push_back(std::move(component));
    // Comes last, so the engine sees a component that already has its owner, type and place in the
    // list. On an object not yet live, Engine::GoLive registers it later.
    if (live_) Engine::Get().OnComponentLive(c);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type || type->kind != TypeInfo::Kind::Component || !type->create) {
        Debug::LogError("GameObject::AddComponent:: '" + std::string(typeName) +
                        "' is not a registered component type (object '" + name_ + "').");
        return nullptr;
    }
    std::unique_ptr<Object> made = type->create();
    auto* c = dynamic_cast<Component*>(made.get());
    if (!c) return nullptr;
    // Ownership passes to the Component pointer only after the cast succeeded; on failure `made`
    // still frees the object.
    made.release();
    Attach(std::unique_ptr<Component>(c), type);
    return c;
}

// Matches derived types too, and returns the first match in the order of attachment. Components
// without a registered type are never found by name.
Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* wanted = TypeRegistry::Instance().Find(typeName);
    if (!wanted) return nullptr;
    for (const auto& c : components_)
        if (!c->destroyed_ && c->type() && c->type()->IsA(*wanted)) return c.get();
    return nullptr;
}

namespace {
// Searches the persistent scene first and the active one last, so with duplicate names an object
// in the persistent scene wins.
template <class Pred>
GameObject* FindFirst(Pred pred) {
    for (const auto& scene : Engine::Get().scenes())
        for (const auto& g : scene->objects())
            if (g->activeInHierarchy() && !g->destroyed() && pred(*g)) return g.get();
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        // "Root/Child/Leaf" finds by path from a root object.
        const size_t slash = name.find('/');
        const std::string_view rootName = name.substr(0, slash);
        GameObject* found = nullptr;
        // The predicate sees the root but the caller wants the leaf, so the result leaves through
        // `found`. For "Root/Child/Leaf" the root name is "Root" and the rest "Child/Leaf"; if one
        // root has no such active descendant, the next root of that name is tried.
        FindFirst([&](GameObject& g) {
            if (g.transform()->parent() || g.name() != rootName) return false;
            Transform* t = g.transform()->Find(name.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
            return found != nullptr;
        });
        return found;
    }
    return FindFirst([&](GameObject& g) { return g.name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindFirst([&](GameObject& g) { return g.tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& scene : Engine::Get().scenes())
        for (const auto& g : scene->objects())
            if (g->activeInHierarchy() && !g->destroyed() && g->tag() == tag) out.push_back(g.get());
    return out;
}

void Destroy(Object* object, float delay) {
    if (!object) return;
    Engine::Get().ScheduleDestroy(object, delay);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // A child has to share its parent's scene, so it cannot be moved alone.
    if (object->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects ('" + object->name() + "').");
        return;
    }
    Scene& persistent = Engine::Get().persistentScene();
    if (object->scene() == &persistent) return;
    std::vector<GameObject*> subtree;
    object->VisitTree(true, [&](const GameObject& g) {
        subtree.push_back(const_cast<GameObject*>(&g));
        return true;
    });
    for (GameObject* g : subtree) persistent.Adopt(g->scene()->Take(g));
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return SceneFile::Copy(original, parent, nullptr, nullptr);
}

// The pointers tell Copy that a pose was given; the overload above passes null for both.
GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
    return SceneFile::Copy(original, parent, &position, &rotation);
}

}  // namespace platform
