#pragma once
// A loaded scene: it owns its objects. Built by SceneManager from a scene file.

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // The file's "settings" block (fog, ambient light, navigation agents...).
    const Json& settings() const { return settings_; }
    Json& settings() { return settings_; }
    bool isLoaded() const { return loaded_; }

    std::vector<GameObject*> GetRootGameObjects() const;
    // Every object of the scene in creation order, children included.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t objectCount() const { return objects_.size(); }

    // Engine internals.
    GameObject* NewObject(std::string name, bool live);
    std::unique_ptr<GameObject> Take(GameObject* object);
    void Adopt(std::unique_ptr<GameObject> object);
    void SetLoaded(bool loaded) { loaded_ = loaded; }
    // Frees one object at once (objects not yet live: the engine destroys the others).
    void Destroy(GameObject* object);
    // Gives up, in one pass, every object the engine destroyed; the engine frees them.
    void ReleaseDestroyed();

private:
    friend class Engine;
    bool releasing_ = false;  // the engine's mark while it releases a pass's objects
    std::string name_;
    Json settings_ = Json::object();
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace platform
