#pragma once
// The engine: scenes, time, the routine and invoke schedulers, and the systems
// (physics, navigation, rendering, audio, input devices) that plug into the frame
// loop described in Component.h. One engine exists at a time; tests make their own.

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {

class Behaviour;
class Input;

// A back end that takes part in the frame loop. Every hook is optional.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Feed the input state (devices, scripts); before it is latched for the frame.
    virtual void PollInput() {}
    // After input is latched, before Start and the fixed steps.
    virtual void BeginFrame() {}
    // One physics step of `dt` scaled seconds, after FixedUpdate.
    virtual void FixedStep(float /*dt*/) {}
    // After Update and the routines: animation and navigation.
    virtual void AnimateAndNavigate(float /*dt*/) {}
    // After LateUpdate.
    virtual void Render() {}
    // After the end-of-frame routines and destruction.
    virtual void EndFrame() {}
    // A scene's objects exist but are not awake yet (bake navigation here).
    virtual void SceneLoading(Scene&) {}
    // A scene's objects are awake; before the scene-loaded handlers.
    virtual void SceneLoaded(Scene&) {}
    // Before a scene's objects are destroyed by a scene change.
    virtual void SceneUnloading(Scene&) {}
};

// A scene load spread over frames (see SceneManager::LoadSceneAsync).
class AsyncLoad {
public:
    virtual ~AsyncLoad() = default;
    // One frame's share of work; true once finished (installed or failed).
    virtual bool Step() = 0;
};

struct InvokeEntry {
    Behaviour* owner;
    std::string operation;
    double due;
    float rate;  // <= 0: once
    int64_t addedInPass;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this run; asserts there is one.
    static Engine& Get();
    static Engine* Current();

    // Runs one frame that took `realDelta` seconds of real time.
    void RunFrame(double realDelta);
    // Runs `frames` frames of `frameTime` each (headless runs and tests).
    void RunFrames(int frames, double frameTime = 1.0 / 60.0);
    // Runs frames of `frameTime` until `seconds` of real (frame clock) time passed.
    void RunSeconds(double seconds, double frameTime = 1.0 / 60.0);
    bool inFrame() const { return inFrame_; }
    // False inside a frame, a lifecycle hook, a routine, an event's calls or a scene
    // install: replacing the scenes then would free objects that callers up the stack
    // still use.
    bool CanReplaceScenes() const {
        return !inFrame_ && hookDepth_ == 0 && eventDepth_ == 0 && !routines_.resuming() &&
               installDepth_ == 0;
    }
    // An event list runs its calls inside one of these: the objects whose event it is
    // are still on the call stack, so a scene asked for meanwhile waits for the frame's end.
    class EventScope {
    public:
        EventScope() : engine_(Current()) {
            if (engine_) ++engine_->eventDepth_;
        }
        ~EventScope() {
            if (engine_) --engine_->eventDepth_;
        }
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        Engine* engine_;
    };

    TimeState& time() { return time_; }
    RoutineScheduler& routines() { return routines_; }
    Input& input() { return *input_; }

    template <class T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systemIndex_[typeid(T)] = raw;
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systemIndex_.find(typeid(T));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    const std::vector<std::unique_ptr<EngineSystem>>& systems() const { return systems_; }

    // Scenes: [0] is the persistent scene, the last is the active one.
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene& persistentScene() { return *scenes_.front(); }
    Scene& activeScene() { return *scenes_.back(); }

    // Object lifecycle (used by GameObject, Behaviour and the scene loader).
    void OnComponentLive(Component* component);
    void RegisterComponent(Component* component);
    // Awake on first activation, then OnEnable unless it already ran; OnDisable
    // only after an OnEnable.
    void ActivateBehaviour(Behaviour* behaviour);
    void DisableBehaviour(Behaviour* behaviour);
    void QueueStart(Behaviour* behaviour);
    void ScheduleDestroy(Object* object, float delay);

    // Invokes.
    void AddInvoke(Behaviour* owner, std::string_view operation, float delay, float rate);
    void CancelInvokes(Behaviour* owner, std::string_view operation);  // empty: all
    bool HasInvoke(const Behaviour* owner, std::string_view operation) const;

    // Scene loading (SceneManager is the public face).
    void InstallScene(std::unique_ptr<Scene> scene, LoadSceneMode mode);
    // Makes freshly built objects take part in the frame loop: every component is
    // registered first, then each object active in the hierarchy wakes (Awake, OnEnable).
    void GoLive(const std::vector<GameObject*>& objects);
    void DeferSceneLoad(std::function<void()> load) { deferredLoads_.push_back(std::move(load)); }
    void PollAsyncLoads();
    void AddAsyncLoad(std::unique_ptr<AsyncLoad> load);
    int AddSceneLoadedHandler(SceneManager::SceneLoadedHandler handler);
    void RemoveSceneLoadedHandler(int token);

    // Runs one lifecycle hook; an exception is logged against the behaviour and stops
    // there, as no failure may cross a component boundary.
    template <class F>
    void CallHook(Behaviour* behaviour, const char* hook, F&& call) {
        ++hookDepth_;
        try {
            call();
        } catch (const std::exception& e) {
            ReportHookFailure(behaviour, hook, e.what());
        } catch (...) {
            ReportHookFailure(behaviour, hook, "unknown exception");
        }
        --hookDepth_;
    }
    void ReportHookFailure(Behaviour* behaviour, const char* hook, const char* what);
    // Awake (first time) and OnEnable of every behaviour of an object that just
    // became active in the hierarchy, or OnDisable and routine stops when it stopped.
    void ActivateObject(GameObject* object);
    void DeactivateObject(GameObject* object);

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // A run on a fixed frame clock replays exactly: its background scene loads then
    // take a set number of frames, not as many as the machine's speed gives.
    void SetReplayable(bool replayable) { replayable_ = replayable; }
    bool replayable() const { return replayable_; }

private:
    void RunStarts();
    void RunFixedSteps();
    template <class Hook>
    void RunHook(std::vector<Behaviour*>& list, uint8_t mask, Hook hook);
    void RunInvokes();
    void RunDestruction();
    void DestroyEverythingIn(Scene& scene);
    void DestroyNow(GameObject* object, bool callHooks = true);
    void DestroyComponentNow(Component* component);
    void FreeDestroyed();
    void CompactLists();

    TimeState time_;
    RoutineScheduler routines_;
    std::unique_ptr<Input> input_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::map<std::type_index, EngineSystem*> systemIndex_;
    std::vector<std::unique_ptr<Scene>> scenes_;

    std::vector<Behaviour*> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<Behaviour*> pendingStarts_;
    bool listsDirty_ = false;

    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    // Destroyed in the current pass: hooks run, refs read none, freed at its end.
    std::vector<GameObject*> doomedObjects_;
    std::vector<std::unique_ptr<Component>> doomedComponents_;
    std::vector<InvokeEntry> invokes_;
    int64_t invokePass_ = 0;

    std::vector<std::function<void()>> deferredLoads_;
    std::vector<std::unique_ptr<AsyncLoad>> asyncLoads_;
    std::vector<std::pair<int, SceneManager::SceneLoadedHandler>> sceneLoadedHandlers_;
    int nextHandlerToken_ = 1;

    int hookDepth_ = 0;     // lifecycle hooks running right now
    int installDepth_ = 0;  // scene installs running right now
    int eventDepth_ = 0;    // event lists running their calls right now
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool replayable_ = false;
};

}  // namespace platform
