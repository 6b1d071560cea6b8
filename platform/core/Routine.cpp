/*
 * Runs coroutines as cooperative tasks on top of the frame loop. Start takes over a routine's
 * frame and records it in a RoutineState; a co_await on a wait type notes the wait there through
 * BeginWait and suspends, and a later Resume pass continues the routine once that wait is met.
 * Nested routines share the root's state, whose `current` names the innermost frame to resume.
 * Stopping has two stages: Kill destroys the frames unless the body is running, and Compact drops
 * the records once no pass is on the stack.
 */
#include "platform/core/Routine.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

#include <algorithm>
#include <cassert>
#include <exception>

namespace platform {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    // The child inherits the caller's state, so its waits land in the same record. Returning the
    // child's handle transfers control straight into it instead of nesting a resume() call.
    RoutineState* state = parent.promise().state;
    handle_.promise().state = state;
    handle_.promise().parent = parent;
    if (state) state->current = handle_;
    return handle_;
}

// Runs at the end of a routine's body, with the frame still allocated: a nested frame is destroyed
// by the Routine that owns it, a root frame by Kill. A finished child continues its parent at
// once, unless the routine was stopped. The no-op handle returns control to Resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    RoutineState* state = p.state;
    if (p.parent && state && !state->stopped) {
        state->current = p.parent;
        return p.parent;
    }
    if (state && !p.parent) state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // The exception ends here and is not passed to a parent. Setting `stopped` keeps the final
    // awaiter from continuing the parent, so a throw in a nested step ends the whole chain.
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string where = "Routine";
    if (state) {
        if (!state->name.empty()) where += " '" + state->name + "'";
        if (state->owner) {
            const TypeInfo* t = state->owner->type();
            where += std::string(" of ") + (t ? t->name : "Behaviour") + " on '" +
                     state->owner->objectName() + "'";
        }
        state->stopped = true;
    }
    Debug::LogError(where + " stopped: " + what);
}

namespace detail {

void BeginWait(Routine::Handle h, WaitKind kind, double until, std::function<bool()> cond) {
    RoutineState* s = h.promise().state;
    assert(s && "a routine waited without being started with StartCoroutine");
    if (!s) return;
    s->wait = kind;
    s->until = until;
    s->waitFrame = Engine::Get().time().frameCount;
    s->condition = std::move(cond);
}

double ScaledNow() {
    return Engine::Get().time().time;
}
double RealNow() {
    return Engine::Get().time().realtimeSinceStartup;
}

}  // namespace detail

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    // A coroutine handle does not own its frame, so each one is destroyed by hand.
    for (auto& s : routines_) Kill(*s);
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine, std::string name) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = owner;
    state->name = std::move(name);
    state->root = h;
    state->current = h;
    h.promise().state = state.get();
    RoutineState* raw = state.get();
    routines_.push_back(std::move(state));
    // Read before Compact, which may free the record if the routine ended without waiting. The
    // caller then holds an id that Find no longer knows.
    const uint64_t id = raw->id;
    // A raised depth holds off Compact while the body runs, so a Stop or Start made inside it
    // cannot free the record in use.
    ++passDepth_;
    Resume(*raw);
    --passDepth_;
    if (passDepth_ == 0) Compact();
    return {id};
}

void RoutineScheduler::Resume(RoutineState& s) {
    s.running = true;
    // Cleared before the body runs, because its next co_await writes the new wait.
    s.wait = WaitKind::None;
    s.current.resume();
    s.running = false;
    if (s.finished || s.stopped) Kill(s);
}

void RoutineScheduler::Kill(RoutineState& s) {
    s.stopped = true;
    if (s.running) return;  // destroyed when it next suspends
    if (s.root) {
        Routine::Handle root = s.root;
        // The handles are cleared first, so a destructor in the frame that calls Stop finds
        // nothing left to destroy. Destroying the root also frees nested frames, whose Routine
        // objects live in their parents' frames.
        s.root = nullptr;
        s.current = nullptr;
        root.destroy();
    }
    s.condition = nullptr;
}

void RoutineScheduler::Compact() {
    // A stopped record that still has a root belongs to a running body, so it stays until Resume
    // kills it.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) { return s->stopped && !s->root; });
}

RoutineState* RoutineScheduler::Find(uint64_t id) const {
    for (const auto& s : routines_)
        if (s->id == id) return s.get();
    return nullptr;
}

void RoutineScheduler::Stop(uint64_t id) {
    if (RoutineState* s = Find(id)) Kill(*s);
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopNamed(Behaviour* owner, std::string_view name) {
    for (auto& s : routines_)
        if (s->owner == owner && s->name == name) Kill(*s);
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    for (auto& s : routines_)
        if (s->owner == owner) Kill(*s);
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopDestroyed() {
    for (auto& s : routines_)
        if (!s->stopped && s->owner && s->owner->IsDestroying()) Kill(*s);
    if (passDepth_ == 0) Compact();
}

int RoutineScheduler::CountFor(const Behaviour* owner) const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [&](const auto& s) {
        return s->owner == owner && !s->stopped && !s->finished;
    }));
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    const RoutineState* s = Find(id);
    return s && !s->stopped && !s->finished;
}

template <class Pred>
void RoutineScheduler::ResumeWhere(Pred pred) {
    ++passDepth_;
    // Routines started during the pass land beyond n and wait for a later one. Indexing survives
    // the reallocation such a push_back may cause.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& s = *routines_[i];
        if (s.stopped || s.finished || s.running || !s.root) continue;
        bool ready = false;
        try {
            ready = pred(s);
        } catch (const std::exception& e) {
            Debug::LogError("Routine '" + s.name + "' stopped: its wait condition failed: " + e.what());
            Kill(s);
            continue;
        }
        if (ready) Resume(s);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere([](const RoutineState& s) { return s.wait == WaitKind::FixedUpdate; });
}

void RoutineScheduler::ResumeFrame(int64_t frame, double scaledNow, double realNow) {
    constexpr double eps = 1e-6;
    ResumeWhere([&](const RoutineState& s) {
        // A wait begun in frame 10 is passed over in frame 10 and first tested in frame 11.
        if (s.waitFrame >= frame) return false;
        switch (s.wait) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::Seconds:
                // The margin absorbs rounding in the clock: with until at 0.5, a time of 0.4999995
                // counts as reached instead of costing another frame.
                return scaledNow + eps >= s.until;
            case WaitKind::Realtime:
                return realNow + eps >= s.until;
            case WaitKind::Condition:
                return s.condition && s.condition();
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineState& s) { return s.wait == WaitKind::EndOfFrame; });
}

}  // namespace platform
