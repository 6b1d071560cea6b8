#pragma once
// Loading scenes by name from content/scenes/<name>.json.
//
// LoadScene replaces the loaded scenes (the persistent one stays); called during a
// frame it takes effect after that frame's destruction step; called from a hook or
// a scene-loaded handler outside the frame loop, after the next frame; otherwise at once.
// LoadSceneAsync builds the new scene over the following frames with progress
// 0..0.9 and holds it at 0.9 until allowSceneActivation is set; then it replaces
// the old one and progress reaches 1. A missing or bad scene file is reported at the
// end of a later frame (error() and the completion call) and nothing of it is
// loaded: the old scene stays. Every scene that loads is logged by name
// ("SceneManager:: loaded 'Nivel0'"), before the scene-loaded handlers run.

#include "platform/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    // Set when the file could not be loaded; the operation is then done.
    const std::string& error() const { return error_; }
    std::function<void(AsyncOperation&)> completed;

private:
    friend struct AsyncSceneLoadAccess;
    float progress_ = 0;
    bool done_ = false;
    std::string error_;
};

class SceneManager {
public:
    using SceneLoadedHandler = std::function<void(Scene&, LoadSceneMode)>;

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads now, whatever the frame is doing; returns the error text ("" on success).
    static std::string LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* GetActiveScene();
    static Scene* GetSceneByName(std::string_view name);
    // The scene objects move to with DontDestroyOnLoad.
    static Scene* PersistentScene();
    static int sceneCount();
    // Called after every scene load, once the scene's objects are awake.
    static int AddSceneLoaded(SceneLoadedHandler handler);
    static void RemoveSceneLoaded(int token);
    // Whether a scene file exists under content/scenes.
    static bool Exists(std::string_view name);
};

}  // namespace platform
