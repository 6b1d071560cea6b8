/*
 * Holds a scene's objects in one flat list, while the hierarchy lives in their transforms;
 * ownership enters and leaves through this list.
 */
#include "platform/core/Scene.h"

#include <algorithm>

namespace platform {

Scene::~Scene() {
    // Children first, so no transform outlives its parent's child list.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) it->reset();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& g : objects_)
        if (!g->transform()->parent()) roots.push_back(g.get());
    return roots;
}

GameObject* Scene::NewObject(std::string name, bool live) {
    std::unique_ptr<GameObject> go(new GameObject());
    go->SetName(std::move(name));
    go->scene_ = this;
    go->live_ = live;
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    auto transform = std::unique_ptr<Transform>(new Transform());
    // Set before Attach, so the object already knows its transform while the component is being
    // attached.
    raw->transform_ = transform.get();
    raw->Attach(std::move(transform), nullptr);
    return raw;
}

std::unique_ptr<GameObject> Scene::Take(GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const std::unique_ptr<GameObject>& g) { return g.get() == object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> taken = std::move(*it);
    objects_.erase(it);
    return taken;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    if (!object) return;
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

void Scene::Destroy(GameObject* object) {
    // An object that is not in this scene gives an empty pointer from Take, and nothing happens.
    Take(object).reset();
}

void Scene::ReleaseDestroyed() {
    for (auto& g : objects_)
        if (g->destroyed()) static_cast<void>(g.release());
    std::erase(objects_, nullptr);
}

}  // namespace platform
