#pragma once
// Plays a timeline (TimelineAsset.h) on the objects of its scene: each track, and
// each key's "point", is bound by name to an object in `bindings`:
//   {"type": "PlayableDirector", "fields": {"playableAsset": "timelines/Intro",
//     "bindings": [{"name": "Camera", "target": "cam"}, {"name": "Story", "target": "gestor"}],
//     "wrapMode": "Hold", "endReached": [{"target": "gestor", "call": "OnFinishIntro"}]}}
//
// Timing, in scaled game time (a paused game holds the cutscene where it is):
// - Play() starts from the beginning, whatever it was doing: the poses of time 0
//   are applied and the signals at time 0 called at once. Time then advances from
//   the next frame on, in the director's Update, by each frame's delta time.
// - Each frame, the tracks take their poses and activations for the new time, then
//   every signal in (previous time, new time] is called, once, in time order across
//   all tracks, so a long frame that jumps past several calls each of them.
// - The frame that reaches the end calls the signals up to the end, then
//   `endReached`. With wrap mode Hold the director stays playing, holding the last
//   poses, until Stop(); with None it stops there (and calls `stopped`). A timeline
//   of length 0 reaches its end on the frame after Play().
// - Stop() ends it where it is (poses and activations stay as they are), resets the
//   time to 0 and calls `stopped`; nothing of the timeline runs after it, and
//   `endReached` is not called. Stopping a stopped director does nothing.
// A signal or listener may stop or restart the director; what was still due of the
// old run is then dropped. A director whose object is inactive, or which is
// disabled, does not advance. Bindings are looked up at each Play(): an unbound
// track does nothing, and a signal whose object has no such operation, or takes
// another kind of argument, is left out; both with a warning naming the timeline.

#include "platform/cinema/TimelineAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Reflection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CutsceneCameraSwitch;

enum class DirectorWrapMode { Hold, None };
enum class PlayState { Stopped, Playing };

// A scene object for the tracks and points of that name.
struct TimelineBinding {
    std::string name;
    Ref<GameObject> target;
};

class PlayableDirector : public Behaviour {
public:
    Ref<TimelineAsset> playableAsset;
    std::vector<TimelineBinding> bindings;
    DirectorWrapMode wrapMode = DirectorWrapMode::Hold;
    bool playOnStart = false;  // Play() on the director's first frame
    EventList endReached;      // the timeline reached its end (not after Stop())
    EventList stopped;         // Stop(), or the end with wrap mode None

    void Play();
    void Stop();
    PlayState state() const { return state_; }
    // Seconds into the timeline; 0 when stopped.
    double time() const { return time_; }
    double duration() const;

    // The object bound under `name`, or nullptr; SetBinding replaces or adds one.
    GameObject* GetBinding(std::string_view name) const;
    void SetBinding(std::string_view name, GameObject* target);

    void Start() override;
    void Update() override;

private:
    struct BoundSignal {
        Ref<Object> receiver;
        const OperationInfo* operation = nullptr;  // nullptr: left out
    };
    struct BoundTrack {
        const TimelineTrack* track = nullptr;
        Ref<GameObject> target;
        Ref<CutsceneCameraSwitch> cameraSwitch;  // camera tracks: the switch they obey
        bool obeysSwitch = false;                // found one when bound (it may be gone since)
        std::vector<Ref<Transform>> points;      // per key: the bound object it takes its pose from
        std::vector<BoundSignal> signals;
        size_t nextSignal = 0;
    };

    void Bind();
    // Poses and activations at `t`; false when an activation's hooks stopped or restarted the run.
    bool Evaluate(double t);
    void ApplyPose(const BoundTrack& bound, double t) const;
    // Calls every signal due up to `t`; false when a call stopped or restarted the run.
    bool CallSignalsUpTo(double t);
    void Halt();

    PlayState state_ = PlayState::Stopped;
    double time_ = 0.0;
    int64_t playFrame_ = -1;  // the frame of the last Play(), which does not advance
    uint64_t run_ = 0;        // bumped by every Play() and stop
    bool endCalled_ = false;
    std::vector<BoundTrack> bound_;
};

}  // namespace platform
