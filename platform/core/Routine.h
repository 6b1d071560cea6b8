#pragma once
// Routines: C++20 coroutines run by the engine's scheduler on the main thread.
//
//   Routine Behaviourish::Fade() {
//       co_await WaitForSeconds{0.5f};     // scaled time; never resumes at time scale 0
//       co_await NextFrame{};
//       co_await Blink();                  // another routine, run as a nested step
//   }
//   StartCoroutine(Fade(), "Fade");
//
// A routine starts at once and runs up to its first wait. Write routines as member
// functions (or free functions taking what they need by value): a capturing
// lambda's captures die before the routine does.
// A wait never resumes in the frame it began, except WaitForEndOfFrame and
// WaitForFixedUpdate, which resume later in the same frame.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Behaviour;
struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Handle parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // Awaiting a routine runs it inside the caller until it finishes.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

enum class WaitKind : uint8_t { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Condition };

// The scheduler's record of one running routine.
struct RoutineState {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::string name;
    Routine::Handle root;
    Routine::Handle current;
    WaitKind wait = WaitKind::None;
    double until = 0;                 // for Seconds and Realtime
    int64_t waitFrame = 0;            // frame in which the wait began
    std::function<bool()> condition;  // resumes when it returns true
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
void BeginWait(Routine::Handle h, WaitKind kind, double until, std::function<bool()> cond);
double ScaledNow();
double RealNow();
}  // namespace detail

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::Seconds, detail::ScaledNow() + seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::Realtime, detail::RealNow() + seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::NextFrame, 0, nullptr); }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::EndOfFrame, 0, nullptr); }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::FixedUpdate, 0, nullptr); }
    void await_resume() const noexcept {}
};

// Resumes on the first later frame on which `condition` is true (checked once a frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::Condition, 0, condition); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto c = condition;
        detail::BeginWait(h, WaitKind::Condition, 0, [c] { return !c(); });
    }
    void await_resume() const noexcept {}
};

// Runs the routines of every behaviour. Owned by the engine.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour* owner, Routine routine, std::string name);
    void Stop(uint64_t id);
    void StopNamed(Behaviour* owner, std::string_view name);
    void StopAll(Behaviour* owner);
    // Stops the routines of every behaviour being destroyed, in one sweep.
    void StopDestroyed();
    int CountFor(const Behaviour* owner) const;
    bool IsRunning(uint64_t id) const;
    size_t size() const { return routines_.size(); }
    // A routine's body is running somewhere up the stack.
    bool resuming() const { return passDepth_ > 0; }

    // Resume passes of the frame loop.
    void ResumeFixedStep();
    void ResumeFrame(int64_t frame, double scaledNow, double realNow);
    void ResumeEndOfFrame();

    // The running routine with that id, or nullptr.
    RoutineState* Find(uint64_t id) const;

private:
    void Resume(RoutineState& s);
    void Kill(RoutineState& s);
    void Compact();
    template <class Pred>
    void ResumeWhere(Pred pred);

    std::vector<std::unique_ptr<RoutineState>> routines_;
    uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace platform
