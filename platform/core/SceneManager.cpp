#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFile.h"

#include <chrono>
#include <filesystem>
#include <future>

namespace platform {

// Lets the loader below write the operation's private state.
struct AsyncSceneLoadAccess {
    static void Progress(AsyncOperation& op, float p) { op.progress_ = p; }
    // A failed load keeps the progress it had reached, so isDone() can be true with progress below
    // 1; error() tells the two outcomes apart.
    static void Finish(AsyncOperation& op, const std::string& error) {
        op.error_ = error;
        op.progress_ = error.empty() ? 1.0f : op.progress_;
        op.done_ = true;
    }
};

namespace {

std::unique_ptr<Scene> BuildFromFile(const std::string& name) {
    const std::string file = SceneFile::ScenePath(name);
    if (!std::filesystem::exists(file)) throw DataError(file + ": no scene named '" + name + "'");
    return SceneFile::Build(name, JsonReader::ReadFile(file), file);
}

std::string Failed(std::string_view name, const std::string& why) {
    const std::string message = "Scene '" + std::string(name) + "' couldn't be loaded: " + why;
    Debug::LogError(message);
    return message;
}

// Objects built per frame by a background load in a replayable run.
constexpr int kReplayableObjectsPerFrame = 64;

// Reads and parses the file on a worker thread, then builds the scene a slice at a
// time on the main thread, holding at 0.9 until activation is allowed.
class AsyncSceneLoad : public AsyncLoad {
public:
    AsyncSceneLoad(std::string name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op)
        : name_(std::move(name)), mode_(mode), op_(std::move(op)) {
        try {
            file_ = SceneFile::ScenePath(name_);
        } catch (const DataError& e) {
            missing_ = e.what();
            return;
        }
        if (!std::filesystem::exists(file_)) {
            missing_ = file_ + " does not exist";
            return;
        }
        parse_ = std::async(std::launch::async, [file = file_] { return JsonReader::ReadFile(file); });
    }

    bool Step() override {
        // Even a scene that is not there fails on a later frame, so a completion call
        // set up after asking still hears of it.
        if (!missing_.empty()) {
            Complete(Failed(name_, missing_));
            return true;
        }
        try {
            const bool replayable = Engine::Get().replayable();
            if (!build_) {
                if (!replayable && parse_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                    return false;
                build_ = std::make_unique<IncrementalSceneBuild>(name_, parse_.get(), file_);
                SetProgress(0.1f);
                return false;
            }
            if (!scene_) {
                // A slice of the objects per frame keeps the loading screen moving: as
                // many as fit in a few milliseconds, or a set count in a replayable run.
                bool more = true;
                if (replayable) {
                    more = build_->Step(kReplayableObjectsPerFrame);
                } else {
                    const auto start = std::chrono::steady_clock::now();
                    while (more && std::chrono::steady_clock::now() - start < std::chrono::milliseconds(4))
                        more = build_->Step(8);
                }
                SetProgress(0.1f + 0.8f * build_->fraction());
                if (more) return false;
                scene_ = build_->Finish();
                SetProgress(0.9f);
            }
            if (!op_->allowSceneActivation) return false;
            Engine::Get().InstallScene(std::move(scene_), mode_);
        } catch (const std::exception& e) {
            Complete(Failed(name_, e.what()));
            return true;
        }
        Complete({});
        return true;
    }

private:
    void SetProgress(float p) { AsyncSceneLoadAccess::Progress(*op_, p); }
    // The result is stored before the callback runs, so the handler already sees isDone() and
    // error().
    void Complete(const std::string& error) {
        AsyncSceneLoadAccess::Finish(*op_, error);
        if (op_->completed) op_->completed(*op_);
    }

    std::string name_;
    LoadSceneMode mode_;
    std::shared_ptr<AsyncOperation> op_;
    std::string file_;
    std::string missing_;  // why the file cannot be read, when it is not there
    std::future<Json> parse_;
    std::unique_ptr<IncrementalSceneBuild> build_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Engine& engine = Engine::Get();
    if (engine.CanReplaceScenes()) {
        LoadSceneNow(name, mode);
        return;
    }
    // The name is copied because the view may be gone by the time the deferred call runs. Its
    // returned error text is dropped, leaving the log as the only report.
    engine.DeferSceneLoad([n = std::string(name), mode] { LoadSceneNow(n, mode); });
}

std::string SceneManager::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    Engine& engine = Engine::Get();
    if (!engine.CanReplaceScenes())
        return Failed(
            name, "a scene cannot be replaced in the middle of a frame or while objects wake; use LoadScene");
    std::unique_ptr<Scene> scene;
    try {
        scene = BuildFromFile(std::string(name));
    } catch (const std::exception& e) {
        return Failed(name, e.what());
    }
    engine.InstallScene(std::move(scene), mode);
    return {};
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    Engine::Get().AddAsyncLoad(std::make_unique<AsyncSceneLoad>(std::string(name), mode, op));
    return op;
}

Scene* SceneManager::GetActiveScene() {
    return &Engine::Get().activeScene();
}

// With duplicate names, the first in the engine's order wins.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& s : Engine::Get().scenes())
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::PersistentScene() {
    return &Engine::Get().persistentScene();
}

int SceneManager::sceneCount() {
    return static_cast<int>(Engine::Get().scenes().size()) - 1;
}

int SceneManager::AddSceneLoaded(SceneLoadedHandler handler) {
    return Engine::Get().AddSceneLoadedHandler(std::move(handler));
}

void SceneManager::RemoveSceneLoaded(int token) {
    Engine::Get().RemoveSceneLoadedHandler(token);
}

bool SceneManager::Exists(std::string_view name) {
    try {
        return std::filesystem::exists(SceneFile::ScenePath(name));
    } catch (const DataError&) {
        return false;  // not a name inside the content folder
    }
}

}  // namespace platform
