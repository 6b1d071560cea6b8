/*
 * Runs the frame loop and takes behaviours through their life, from Awake and Start to the update
 * hooks and OnDestroy. Objects come in through InstallScene and GoLive, which put their behaviours
 * on the update lists that each frame walks in a fixed order. Destruction goes in stages: requests
 * wait in pendingDestroy_, DestroyNow and DestroyComponentNow run the hooks and mark their targets
 * gone, and FreeDestroyed sweeps the lists and frees the memory. Hooks may add to a list while it
 * is walked, so the walks go by index, and dead entries are nulled or skipped and erased later.
 */
#include "platform/core/Engine.h"

#include "platform/core/Assert.h"
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

#include <algorithm>

namespace platform {

namespace {
Engine* currentEngine = nullptr;
// Slack in seconds for comparing summed times; without it a rounding error could put off a step or
// timer that is due now until the next frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Engine::Engine() : input_(std::make_unique<Input>()) {
    // Fatal in every build: the two would share the one set of scenes and systems.
    if (currentEngine)
        detail::AssertionFailed("no other engine is running",
                                "a second engine was created while one is running", __FILE__, __LINE__);
    currentEngine = this;
    // This scene must be pushed first: a Single load in InstallScene unloads from the back until
    // one scene is left, and that one is index 0.
    auto persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent->SetLoaded(true);
    scenes_.push_back(std::move(persistent));
    auto untitled = std::make_unique<Scene>("Untitled");
    untitled->SetLoaded(true);
    scenes_.push_back(std::move(untitled));
}

Engine::~Engine() {
    // The scenes are emptied while the systems and currentEngine still stand, because OnDestroy
    // hooks run here and may call Engine::Get.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) DestroyEverythingIn(**it);
    scenes_.clear();
    asyncLoads_.clear();
    while (!systems_.empty()) systems_.pop_back();
    systemIndex_.clear();
    AssetDatabase::Clear();
    currentEngine = nullptr;
}

Engine& Engine::Get() {
    VELMOOR_ASSERT(currentEngine, "no engine is running");
    return *currentEngine;
}

Engine* Engine::Current() {
    return currentEngine;
}

void Engine::RunFrames(int frames, double frameTime) {
    for (int i = 0; i < frames && !quitRequested_; ++i) RunFrame(frameTime);
}

void Engine::RunSeconds(double seconds, double frameTime) {
    // Ending a hair early keeps rounding from adding a frame: 1 second at 0.25 a frame stops after
    // four. The count is in real time, so timeScale and captureFramerate do not change it.
    const double end = time_.realtimeSinceStartup + seconds - kTimeEpsilon;
    while (time_.realtimeSinceStartup < end && !quitRequested_) RunFrame(frameTime);
}

void Engine::RunFrame(double realDelta) {
    inFrame_ = true;
    TimeState& t = time_;
    ++t.frameCount;
    // With a capture rate set, game time moves by a fixed step however long the frame really took:
    // a rate of 50 gives 0.02 s. Only realtimeSinceStartup still follows realDelta.
    const double unscaled = t.captureFramerate > 0 ? 1.0 / t.captureFramerate : realDelta;
    t.realtimeSinceStartup += realDelta;
    t.unscaledTime += unscaled;
    t.unscaledDeltaTime = static_cast<float>(unscaled);
    // The cap comes before the scale: a 0.5 s hitch with a maximum of 0.1 and a timeScale of 2
    // advances game time by 0.2, while unscaledTime still moves by 0.5.
    const double scaled = std::min<double>(unscaled, t.maximumDeltaTime) * t.timeScale;
    t.deltaTime = static_cast<float>(scaled);
    t.time += scaled;

    for (auto& s : systems_) s->PollInput();
    input_->BeginFrame();
    for (auto& s : systems_) s->BeginFrame();

    // Starts run twice: here so that waiting behaviours have started before the first fixed step,
    // and again after the steps so that those enabled during them have started before Update.
    RunStarts();
    RunFixedSteps();
    RunStarts();

    RunHook(updaters_, Behaviour::kUpdate, [](Behaviour* b) { b->Update(); });
    routines_.ResumeFrame(t.frameCount, t.time, t.realtimeSinceStartup);
    RunInvokes();
    for (auto& s : systems_) s->AnimateAndNavigate(t.deltaTime);
    RunHook(lateUpdaters_, Behaviour::kLateUpdate, [](Behaviour* b) { b->LateUpdate(); });
    for (auto& s : systems_) s->Render();
    routines_.ResumeEndOfFrame();
    RunDestruction();

    // The list is moved out first, so a load deferred while these run waits for the next frame.
    // They run with inFrame_ off, after the update lists have been walked, because installing a
    // scene may destroy and free objects at once.
    auto loads = std::move(deferredLoads_);
    deferredLoads_.clear();
    inFrame_ = false;
    for (auto& load : loads) load();
    PollAsyncLoads();
    for (auto& s : systems_) s->EndFrame();
    if (listsDirty_) CompactLists();
}

void Engine::RunStarts() {
    // The size is read again on each turn, so a behaviour enabled by another's Start is started in
    // this same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i];
        if (!b) continue;
        // Cleared before the checks: a behaviour that is switched off now leaves the queue
        // unstarted, and its next OnEnable must be able to queue it again.
        b->startQueued_ = false;
        if (b->started_ || b->destroyed_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        CallHook(b, "Start", [b] { b->Start(); });
    }
    pendingStarts_.clear();
}

void Engine::RunFixedSteps() {
    TimeState& t = time_;
    const float frameDelta = t.deltaTime;
    // Whole steps only, with the rest carried over: at a step of 0.02, time going from 0 to 0.05
    // runs two steps and leaves 0.01. At a timeScale of 0 time stands still and no step becomes
    // due. The cap on the frame's delta also limits how many steps one frame has to catch up.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + kTimeEpsilon) {
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedTimeStep = true;
        // Code run inside the step reads the step length as deltaTime; the frame's own value is
        // put back below for Update and the rest of the frame.
        t.deltaTime = t.fixedDeltaTime;
        RunHook(fixedUpdaters_, Behaviour::kFixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
        for (auto& s : systems_) s->FixedStep(t.fixedDeltaTime);
        routines_.ResumeFixedStep();
        t.inFixedTimeStep = false;
        t.deltaTime = frameDelta;
    }
}

template <class Hook>
void Engine::RunHook(std::vector<Behaviour*>& list, uint8_t mask, Hook hook) {
    // The count is taken once, so behaviours added by a hook wait for the next pass over this
    // list.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b) continue;
        // Behaviours are entered in all three lists, and one whose bit for this hook is clear is
        // dropped here. The slot is nulled, not erased, so the indexes of the running walk stay
        // right.
        if (!(b->hooks_ & mask)) {
            list[i] = nullptr;
            listsDirty_ = true;
            continue;
        }
        // An inactive behaviour is skipped but keeps its slot, since ActivateBehaviour does not
        // register it again when it comes back.
        if (!b->started_ || b->destroyed_ || !b->isActiveAndEnabled()) continue;
        CallHook(b,
                 mask == Behaviour::kUpdate       ? "Update"
                 : mask == Behaviour::kLateUpdate ? "LateUpdate"
                                                  : "FixedUpdate",
                 [&] { hook(b); });
    }
}

void Engine::ReportHookFailure(Behaviour* behaviour, const char* hook, const char* what) {
    const TypeInfo* type = behaviour ? behaviour->type() : nullptr;
    Debug::LogError(std::string(type ? type->name : "Behaviour") + "." + hook + " on '" +
                    (behaviour ? behaviour->objectName() : std::string("?")) + "' failed: " + what);
}

void Engine::RegisterComponent(Component* component) {
    if (Behaviour* b = component->AsBehaviour()) {
        fixedUpdaters_.push_back(b);
        updaters_.push_back(b);
        lateUpdaters_.push_back(b);
    }
}

// Registration does not depend on the object being active; on an inactive object, Awake waits
// until ActivateObject reaches the component.
void Engine::OnComponentLive(Component* component) {
    RegisterComponent(component);
    Behaviour* b = component->AsBehaviour();
    if (b && component->gameObject()->activeInHierarchy()) ActivateBehaviour(b);
}

void Engine::ActivateBehaviour(Behaviour* b) {
    if (b->destroyed_) return;
    if (!b->awoken_) {
        // Set before the call, so an activation that comes back here from inside Awake does not
        // run it twice. Awake does not look at enabled_, so a disabled behaviour wakes too.
        b->awoken_ = true;
        CallHook(b, "Awake", [b] { b->Awake(); });
    }
    // Checked only after Awake, which may itself have disabled or destroyed the behaviour or
    // switched its object off.
    if (b->enabled_ && !b->enableCalled_ && !b->destroyed_ && b->gameObject()->activeInHierarchy()) {
        b->enableCalled_ = true;
        CallHook(b, "OnEnable", [b] { b->OnEnable(); });
        QueueStart(b);
    }
}

void Engine::DisableBehaviour(Behaviour* b) {
    // enableCalled_ pairs the two hooks: OnDisable runs only after an OnEnable, and once for each.
    if (!b->enableCalled_) return;
    b->enableCalled_ = false;
    CallHook(b, "OnDisable", [b] { b->OnDisable(); });
}

void Engine::ActivateObject(GameObject* object) {
    const auto& comps = object->components();
    // Hooks may add components and move the list, so it is walked by index with its size read
    // afresh. One already woken on being added is not woken again, thanks to its flags.
    for (size_t i = 0; i < comps.size(); ++i) {
        if (!object->activeInHierarchy()) break;
        if (Behaviour* b = comps[i]->AsBehaviour()) ActivateBehaviour(b);
    }
}

void Engine::DeactivateObject(GameObject* object) {
    const auto& comps = object->components();
    for (size_t i = 0; i < comps.size(); ++i) {
        if (Behaviour* b = comps[i]->AsBehaviour(); b && !b->destroyed_) DisableBehaviour(b);
    }
    // A second pass, after the last OnDisable, so that routines started from an OnDisable are
    // stopped as well.
    for (size_t i = 0; i < comps.size(); ++i)
        if (Behaviour* b = comps[i]->AsBehaviour()) routines_.StopAll(b);
}

void Engine::QueueStart(Behaviour* b) {
    // Without startQueued_, switching a behaviour off and on again before its Start would queue it
    // twice.
    if (b->started_ || b->startQueued_) return;
    b->startQueued_ = true;
    pendingStarts_.push_back(b);
}

void Engine::ScheduleDestroy(Object* object, float delay) {
    // The due time is in game time, so timeScale stretches it: a delay of 2 asked for at time 10
    // falls due at 12. A negative delay counts as 0.
    pendingDestroy_.push_back({Ref<Object>(object), time_.time + std::max(0.0f, delay)});
    // Outside the frame loop (tools, tests, set-up code) a destroy is immediate; from
    // inside a lifecycle hook or a routine it waits for the end of the frame, so nobody
    // up the call chain is left holding a freed object.
    if (!inFrame_ && hookDepth_ == 0 && !routines_.resuming() && delay <= 0.0f) RunDestruction();
}

void Engine::RunDestruction() {
    // Goes round again because OnDestroy may ask for more destruction that is already due; it ends
    // when a round finds nothing.
    for (;;) {
        std::vector<Ref<Object>> due;
        auto keep = pendingDestroy_.begin();
        // Requests not yet due are packed to the front in place, and those whose target is already
        // gone fall away. The due ones get a list of their own, since hooks may add to
        // pendingDestroy_ while it is worked through.
        for (auto& p : pendingDestroy_) {
            if (!p.target) continue;
            if (p.due <= time_.time + kTimeEpsilon)
                due.push_back(p.target);
            else
                *keep++ = std::move(p);
        }
        pendingDestroy_.erase(keep, pendingDestroy_.end());
        if (due.empty()) break;
        for (auto& target : due) {
            Object* o = target.get();
            // An earlier target in this round may have taken this one with it, as a parent does
            // its child.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
            else
                Debug::LogWarning("Destroy:: '" + o->name() +
                                  "' is an asset; assets live for the whole run.");
        }
    }
    FreeDestroyed();
}

void Engine::DestroyEverythingIn(Scene& scene) {
    // OnDestroy may create objects in the scene that is going; they go with it. A
    // few rounds settle any sane case; what is still being made after that is
    // dropped without its hooks, so nothing outlives its scene.
    constexpr int kRounds = 8;
    // Rounds 0 to 7 run the hooks; round 8 runs none, so nothing in it can create more objects
    // that way.
    for (int round = 0; round <= kRounds && scene.objectCount() > 0; ++round) {
        const bool callHooks = round < kRounds;
        if (!callHooks)
            Debug::LogWarning("Scene '" + scene.name() +
                              "': objects kept creating objects while it was unloaded; " +
                              std::to_string(scene.objectCount()) + " are dropped without OnDestroy.");
        std::vector<Ref<GameObject>> roots;
        for (GameObject* root : scene.GetRootGameObjects()) roots.emplace_back(root);
        for (const Ref<GameObject>& root : roots) DestroyNow(root.get(), callHooks);
        FreeDestroyed();
    }
}

namespace {
// From here on refs to it read none, as if it were freed already.
void MarkGone(Object& object) {
    // The memory itself stays until FreeDestroyed, so the raw pointers used in between still work.
    object.lifeBlock()->alive = false;
}
}  // namespace

// Runs the hooks of an object and its children and takes them out of the world; they
// are freed with the rest of the pass in FreeDestroyed, so a scene of many objects
// goes in time that grows with their number.
void Engine::DestroyNow(GameObject* object, bool callHooks) {
    if (!object || object->destroyed_) return;
    std::vector<GameObject*> subtree;
    object->VisitTree(true, [&](const GameObject& g) {
        subtree.push_back(const_cast<GameObject*>(&g));
        return true;
    });
    // The whole tree is marked before any hook runs, so a hook that destroys a relative gets an
    // early return instead of a second teardown.
    for (GameObject* g : subtree) g->destroyed_ = true;
    auto behavioursOf = [](GameObject* g, auto&& fn) {
        const auto& comps = g->components();
        for (size_t i = 0; i < comps.size(); ++i)
            if (Behaviour* b = comps[i]->AsBehaviour()) fn(b);
    };
    if (callHooks) {
        // Every OnDisable in the tree comes before the first OnDestroy. A behaviour that never
        // woke gets neither.
        for (GameObject* g : subtree) behavioursOf(g, [&](Behaviour* b) { DisableBehaviour(b); });
        for (GameObject* g : subtree)
            behavioursOf(g, [&](Behaviour* b) {
                if (b->awoken_) CallHook(b, "OnDestroy", [b] { b->OnDestroy(); });
            });
    }
    // Only after the hooks, so that they can still reach these components through refs.
    for (GameObject* g : subtree)
        for (const auto& c : g->components()) {
            c->destroyed_ = true;
            MarkGone(*c);
        }
    // Only the top of the tree is cut from its parent, which lives on; the links inside the tree
    // go with it.
    if (Transform* parent = object->transform()->parent()) {
        auto& sib = parent->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), object->transform()), sib.end());
        object->transform()->parent_ = nullptr;
        GameObject::BumpHierarchyVersion();
    }
    // Children first, so no transform outlives its parent's child list.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        MarkGone(**it);
        doomedObjects_.push_back(*it);
    }
}

void Engine::DestroyComponentNow(Component* component) {
    if (!component || component->destroyed_) return;
    GameObject* go = component->gameObject();
    if (component == go->transform()) {
        Debug::LogError("Destroying the transform component is not allowed; destroy the object '" +
                        go->name() + "' instead.");
        return;
    }
    if (Behaviour* b = component->AsBehaviour()) {
        DisableBehaviour(b);
        if (b->awoken_) CallHook(b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    component->destroyed_ = true;
    MarkGone(*component);
    // Looked up after the hooks, which may have added or removed components and moved the list.
    // The component leaves its object now, but doomedComponents_ keeps it allocated until the pass
    // ends.
    auto& comps = go->components_;
    auto it = std::find_if(comps.begin(), comps.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    VELMOOR_ASSERT(it != comps.end(), "a live component is missing from its object's list");
    doomedComponents_.push_back(std::move(*it));
    comps.erase(it);
}

// The end of a destruction pass: what it destroyed stops its routines and invokes,
// leaves the update lists and its scene, and is freed, each in one sweep.
void Engine::FreeDestroyed() {
    if (doomedObjects_.empty() && doomedComponents_.empty()) return;
    routines_.StopDestroyed();
    // Within a frame RunInvokes may be walking this list, so owners are only cleared; the erase
    // below is for calls outside a frame.
    for (InvokeEntry& e : invokes_)
        if (e.owner && e.owner->destroyed_) e.owner = nullptr;
    if (!inFrame_) std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.owner; });
    CompactLists();
    // The flag makes each scene sweep once however many of its objects are doomed: 500 from one
    // scene cost one ReleaseDestroyed. It is reset only when all scenes are done.
    for (GameObject* g : doomedObjects_)
        if (!g->scene_->releasing_) {
            g->scene_->releasing_ = true;
            g->scene_->ReleaseDestroyed();
        }
    for (GameObject* g : doomedObjects_) g->scene_->releasing_ = false;
    doomedComponents_.clear();
    // Their scenes gave them up: freed here, in the order they were destroyed.
    for (GameObject* g : doomedObjects_) delete g;
    doomedObjects_.clear();
}

void Engine::CompactLists() {
    // This reads destroyed_ through the pointers, so the lists must be compacted before the
    // behaviours are freed.
    auto dead = [](Behaviour* b) { return b == nullptr || b->destroyed_; };
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_, &pendingStarts_})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    listsDirty_ = false;
}

void Engine::AddInvoke(Behaviour* owner, std::string_view operation, float delay, float rate) {
    const TypeInfo* type = owner->type();
    if (!type || !type->FindOperation(operation)) {
        Debug::LogError("Trying to Invoke method: " + std::string(type ? type->name : "Behaviour") + "." +
                        std::string(operation) + " couldn't be called.");
        return;
    }
    invokes_.push_back(
        {owner, std::string(operation), time_.time + std::max(0.0f, delay), rate, invokePass_});
}

void Engine::RunInvokes() {
    ++invokePass_;
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        // An entry added during this pass waits for the next one, even with no delay; one added
        // earlier in the frame, say in Update, can still run now.
        if (!invokes_[i].owner || invokes_[i].addedInPass == invokePass_) continue;
        if (invokes_[i].due > time_.time + kTimeEpsilon) continue;
        Behaviour* owner = invokes_[i].owner;
        // Looked up before the call: the call may add invokes and move the list.
        const OperationInfo* op = owner->type()->FindOperation(invokes_[i].operation);
        // The entry is settled before the call, so a cancel made inside the call sticks. A repeat
        // counts from its due time, not from now: due at 1.0 with a rate of 0.5, it is next due at
        // 1.5 even if it ran at 1.02. One that has fallen behind catches up by one call a pass.
        if (invokes_[i].rate > 0)
            invokes_[i].due += invokes_[i].rate;
        else
            invokes_[i].owner = nullptr;
        if (op) CallHook(owner, op->name.c_str(), [&] { op->call(*owner, Value{}); });
    }
    invokes_.erase(
        std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return !e.owner; }),
        invokes_.end());
}

void Engine::CancelInvokes(Behaviour* owner, std::string_view operation) {
    // An empty operation cancels everything the owner has waiting. Inside a frame the cleared
    // entries stay in place until RunInvokes erases them, so its indexes hold.
    for (auto& e : invokes_)
        if (e.owner == owner && (operation.empty() || e.operation == operation)) e.owner = nullptr;
    if (!inFrame_)
        invokes_.erase(
            std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return !e.owner; }),
            invokes_.end());
}

bool Engine::HasInvoke(const Behaviour* owner, std::string_view operation) const {
    // Cancelled entries have no owner and so do not count, nor does a one-shot invoke while its
    // own call is running.
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return e.owner == owner && (operation.empty() || e.operation == operation);
    });
}

void Engine::InstallScene(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
    struct Installing {
        int& depth;
        explicit Installing(int& d) : depth(++d) {}
        ~Installing() { --depth; }
    } installing(installDepth_);
    if (mode == LoadSceneMode::Single) {
        // Each system hears of the unloading while the scene still has its objects; the scene
        // itself goes only after their hooks have run.
        while (scenes_.size() > 1) {
            Scene& old = *scenes_.back();
            for (auto& s : systems_) s->SceneUnloading(old);
            DestroyEverythingIn(old);
            scenes_.pop_back();
        }
        time_.levelLoadTime = time_.time;
    }
    for (auto& s : systems_) s->SceneLoading(*scene);
    scene->SetLoaded(true);
    scenes_.push_back(std::move(scene));
    Scene& installed = *scenes_.back();
    // A copy of the pointers, because an Awake may create objects and change the scene's own list
    // during the walk.
    std::vector<GameObject*> objects;
    for (const auto& g : installed.objects()) objects.push_back(g.get());
    GoLive(objects);
    for (auto& s : systems_) s->SceneLoaded(installed);
    // Every load, whichever way it came, so a run's log shows where it went.
    Debug::Log("SceneManager:: loaded '" + installed.name() + "'");
    // Called from a copy, so a handler may add or remove handlers. One removed meanwhile still
    // gets this call, and one added first hears of the next load.
    auto handlers = sceneLoadedHandlers_;
    for (auto& [token, handler] : handlers) handler(installed, mode);
}

// Everything is registered before anything wakes, so Awake may find any object.
void Engine::GoLive(const std::vector<GameObject*>& objects) {
    for (GameObject* g : objects) {
        g->live_ = true;
        for (const auto& c : g->components()) RegisterComponent(c.get());
    }
    // Checked afresh for each object, since the Awake of an earlier one may have destroyed it or
    // switched it off.
    for (GameObject* g : objects)
        if (!g->destroyed_ && g->activeInHierarchy()) ActivateObject(g);
}

void Engine::AddAsyncLoad(std::unique_ptr<AsyncLoad> load) {
    asyncLoads_.push_back(std::move(load));
}

void Engine::PollAsyncLoads() {
    for (size_t i = 0; i < asyncLoads_.size();) {
        // True means the load is finished; its slot is erased and i stays put, because the next
        // load has moved into it.
        if (asyncLoads_[i]->Step())
            asyncLoads_.erase(asyncLoads_.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

int Engine::AddSceneLoadedHandler(SceneManager::SceneLoadedHandler handler) {
    // Tokens count upwards, so removing one handler leaves the tokens of the others valid.
    const int token = nextHandlerToken_++;
    sceneLoadedHandlers_.emplace_back(token, std::move(handler));
    return token;
}

void Engine::RemoveSceneLoadedHandler(int token) {
    std::erase_if(sceneLoadedHandlers_, [&](const auto& h) { return h.first == token; });
}

}  // namespace platform
