/*
 * Plays a timeline on scene objects. Play resolves track names to objects and signal names to
 * operations once, in Bind; after that each Update advances the clock, lets Evaluate set poses and
 * activation for that time, and then calls the signals that have come due. Hooks, signals and
 * listeners may call Play or Stop on this same director, so both change run_, and code that has
 * just called out compares it with its own copy before going on. A changed number means the bound
 * tracks may have been rebuilt and the old pass must end.
 */
#include "platform/cinema/PlayableDirector.h"

#include "platform/cinema/CutsceneCameraSwitch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Whether an operation taking `wanted` can be called with `given`: a whole number
// serves a float argument, and a float with no fraction an int one.
bool ArgumentFits(ArgKind wanted, const Value& given) {
    // The variant's index is used directly as the kind, so the alternatives of Value must stay in
    // the same order as ArgKind.
    const auto kind = static_cast<ArgKind>(given.index());
    if (kind == wanted) return true;
    if (wanted == ArgKind::Float) return kind == ArgKind::Int;
    if (wanted == ArgKind::Int && kind == ArgKind::Float) {
        const float f = std::get<float>(given);
        // 3.0 fits an int argument, 2.5 does not.
        return f == std::floor(f);
    }
    return false;
}

}  // namespace

double PlayableDirector::duration() const {
    return playableAsset ? playableAsset->length() : 0.0;
}

GameObject* PlayableDirector::GetBinding(std::string_view name) const {
    for (const TimelineBinding& b : bindings)
        if (b.name == name) return b.target.get();
    return nullptr;
}

// Tracks are resolved when Play runs, so a binding changed during playback takes effect at the
// next Play. Each name keeps a single entry: a known one is retargeted, a new one appended.
void PlayableDirector::SetBinding(std::string_view name, GameObject* target) {
    for (TimelineBinding& b : bindings)
        if (b.name == name) {
            b.target = target;
            return;
        }
    bindings.push_back({std::string(name), target});
}

void PlayableDirector::Start() {
    if (playOnStart) Play();
}

void PlayableDirector::Play() {
    if (!playableAsset) {
        Debug::LogWarning("PlayableDirector:: '" + objectName() +
                          "' has no timeline to play; set its playableAsset.");
        return;
    }
    // Ends any pass still running further up the call stack, for example when a signal of this
    // director restarts it. Restarting this way does not invoke stopped.
    ++run_;
    Bind();
    state_ = PlayState::Playing;
    time_ = 0.0;
    endCalled_ = false;
    // Remembered so that an Update later in this frame does not advance the clock: time 0 is shown
    // for its own frame.
    playFrame_ = Time::frameCount();
    // Poses and activation come first, so signals at time 0 find the objects already in place.
    if (Evaluate(0.0)) CallSignalsUpTo(0.0);
}

void PlayableDirector::Stop() {
    if (state_ == PlayState::Stopped) return;
    Halt();
}

// The state is settled before stopped is invoked, so a listener may call Play at once and its new
// run is not overwritten. Objects keep the pose and active state they had.
void PlayableDirector::Halt() {
    state_ = PlayState::Stopped;
    time_ = 0.0;
    ++run_;
    stopped.Invoke();
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing || playFrame_ == Time::frameCount()) return;
    const double end = duration();
    // Clamped so the last frame lands exactly on the end: with a length of 5, going from 4.99 by
    // 0.02 gives 5, not 5.01. Final poses and signals at the very end are therefore not missed.
    time_ = std::min(time_ + static_cast<double>(Time::deltaTime()), end);
    const uint64_t run = run_;
    if (!Evaluate(time_) || !CallSignalsUpTo(time_)) return;
    // In Hold mode the director stays Playing at the end and goes on applying the final pose each
    // frame; endCalled_ keeps endReached from firing again.
    if (time_ < end || endCalled_) return;
    endCalled_ = true;
    endReached.Invoke();
    // A listener of endReached may have stopped or restarted the director; halting then would end
    // the wrong run or invoke stopped twice.
    if (run == run_ && wrapMode == DirectorWrapMode::None) Halt();
}

// Problems are logged here, once per Play, rather than on each frame. Bound tracks point into the
// timeline's own track list, so that list must not change while they are in use.
void PlayableDirector::Bind() {
    bound_.clear();
    const TimelineAsset& timeline = *playableAsset;
    const std::string where = "'" + timeline.path() + "' on '" + objectName() + "'";
    bound_.reserve(timeline.tracks.size());
    for (const TimelineTrack& track : timeline.tracks) {
        BoundTrack& b = bound_.emplace_back();
        b.track = &track;
        // Sized to match the track's signals, so an index means the same in both lists. A signal
        // left out below keeps an empty slot, which is passed over when its time comes.
        b.signals.resize(track.signals.size());
        GameObject* target = GetBinding(track.name);
        if (!target) {
            Debug::LogWarning("PlayableDirector:: track '" + track.name + "' of " + where +
                              " has no object bound to it and does nothing; bind one under that name.");
            continue;
        }
        b.target = target;
        if (track.kind == TimelineTrackKind::Camera) {
            b.cameraSwitch = target->GetComponentInParent<CutsceneCameraSwitch>();
            // Remembered separately from the reference, to tell a camera that never had a switch,
            // which moves freely, from one whose switch was destroyed later, which is no longer
            // moved.
            b.obeysSwitch = b.cameraSwitch.get() != nullptr;
            if (!b.obeysSwitch)
                Debug::LogWarning(
                    "PlayableDirector:: camera track '" + track.name + "' of " + where + " moves '" +
                    target->name() +
                    "', which has no CutsceneCameraSwitch, whether or not a cutscene has the camera.");
        }
        b.points.resize(track.keys.size());
        for (size_t i = 0; i < track.keys.size(); ++i) {
            const std::string& point = track.keys[i].point;
            // An empty slot is normal here: the key then uses the position and rotation stored in
            // the timeline.
            if (point.empty()) continue;
            if (GameObject* p = GetBinding(point)) {
                b.points[i] = p->transform();
            } else {
                Debug::LogWarning("PlayableDirector:: track '" + track.name + "' of " + where +
                                  " keys the pose of '" + point +
                                  "', which has no object bound to it; the track does nothing.");
                // Without a target Evaluate skips the whole track, instead of moving the object
                // through only some of its keys. Signals below still resolve, through the local
                // pointer.
                b.target.reset();
                break;
            }
        }
        for (size_t i = 0; i < track.signals.size(); ++i) {
            const TimelineSignal& signal = track.signals[i];
            Object* receiver = nullptr;
            const OperationInfo* op = ResolveOperation(*target, signal.call, receiver);
            if (op && ArgumentFits(op->arg, signal.arg)) {
                b.signals[i] = {receiver, op};
                continue;
            }
            const auto given = static_cast<ArgKind>(signal.arg.index());
            Debug::LogWarning("PlayableDirector:: the signal '" + signal.call + "' of track '" + track.name +
                              "' of " + where + " is left out: " +
                              (op ? "'" + signal.call + "' on '" + target->name() + "' takes " +
                                        ArgKindName(op->arg) + ", and the signal gives " + ArgKindName(given)
                                  : "'" + target->name() + "' has no such operation") +
                              ".");
        }
    }
}

// Returns false when a hook stopped or restarted the director, and the caller must then leave the
// new state alone.
bool PlayableDirector::Evaluate(double t) {
    const uint64_t run = run_;
    // By index: switching an object on or off runs its hooks, which may restart us.
    for (size_t i = 0; i < bound_.size(); ++i) {
        const BoundTrack& b = bound_[i];
        GameObject* target = b.target.get();
        if (!target) continue;
        switch (b.track->kind) {
            case TimelineTrackKind::Camera:
                if (b.obeysSwitch && (!b.cameraSwitch || !b.cameraSwitch->enabled())) break;
                ApplyPose(b, t);
                break;
            case TimelineTrackKind::Pose:
                ApplyPose(b, t);
                break;
            case TimelineTrackKind::Activation: {
                const auto& clips = b.track->clips;
                // Both ends count: a clip from 1 to 2 is on at exactly 2. Outside all of its clips
                // the object is switched off, so a track with no clips keeps it off.
                const bool on = std::any_of(clips.begin(), clips.end(), [t](const ActivationClip& c) {
                    return t >= c.start && t <= c.end;
                });
                // Only a real change is passed on, as this runs every frame and switching runs the
                // object's hooks.
                if (target->activeSelf() != on) target->SetActive(on);
                if (run != run_) return false;
                break;
            }
            case TimelineTrackKind::Signal:
                break;
        }
    }
    return true;
}

void PlayableDirector::ApplyPose(const BoundTrack& b, double t) const {
    const std::vector<PoseKey>& keys = b.track->keys;
    Vec3 position[2];
    Quat rotation[2];
    auto poseOf = [&](size_t key, int slot) {
        // The point's transform is read at each evaluation, so a key bound to a moving object
        // follows it.
        if (const Transform* point = b.points[key].get()) {
            position[slot] = point->position();
            rotation[slot] = point->rotation();
            return true;
        }
        position[slot] = keys[key].position;
        rotation[slot] = keys[key].rotation;
        return keys[key].point.empty();  // a bound point that is gone gives no pose
    };
    // The first key after t; the pose lies between it and the one before.
    const auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                        [](double time, const PoseKey& k) { return time < k.time; });
    // Needs keys sorted by time. With keys at 1, 2 and 4, time 3 gives next = 2, halfway between
    // the last two; time 2 also gives next = 2, with a fraction of 0.
    const auto next = static_cast<size_t>(after - keys.begin());
    Vec3 p;
    Quat q;
    // Before the first key and from the last one on, the nearest key's pose holds.
    if (next == 0 || next == keys.size()) {
        if (!poseOf(next == 0 ? 0 : keys.size() - 1, 0)) return;
        p = position[0];
        q = rotation[0];
    } else {
        if (!poseOf(next - 1, 0) || !poseOf(next, 1)) return;
        const double from = keys[next - 1].time, to = keys[next].time;
        // The divisor is above zero: the search guarantees that the earlier key is at or before t
        // and the later one after it, even when several keys share a time.
        const auto f = static_cast<float>((t - from) / (to - from));
        p = Vec::LerpUnclamped(position[0], position[1], f);
        q = Rotation::Slerp(rotation[0], rotation[1], f);
    }
    Transform* moved = b.target->transform();
    if (b.track->turns)
        moved->SetPositionAndRotation(p, q);
    else
        moved->SetPosition(p);
}

// Calls in time order across tracks, even when a long frame makes several due: signals at 1.2 on
// one track and 1.1 on another run as 1.1, then 1.2. Only the next signal of each track is
// compared, so each track's list must be sorted by time.
bool PlayableDirector::CallSignalsUpTo(double t) {
    const uint64_t run = run_;
    for (;;) {
        // The earliest signal still due, over every track; the first track wins a tie.
        BoundTrack* due = nullptr;
        float when = 0.0f;
        for (BoundTrack& b : bound_) {
            if (b.nextSignal >= b.track->signals.size()) continue;
            const float at = b.track->signals[b.nextSignal].time;
            if (at <= t && (!due || at < when)) {
                due = &b;
                when = at;
            }
        }
        if (!due) return true;
        // Counted as done before the call, so a signal that throws is not called again in this
        // run.
        const size_t index = due->nextSignal++;
        // Taken out before the call, which may rebind (and so free) the list.
        const Ref<Object> receiver = due->signals[index].receiver;
        const OperationInfo* op = due->signals[index].operation;
        const TimelineSignal& signal = due->track->signals[index];
        if (Object* target = receiver.get(); target && op) {
            // One failing operation is logged and the remaining signals still run.
            try {
                op->call(*target, signal.arg);
            } catch (const std::exception& e) {
                Debug::LogError("PlayableDirector:: the signal '" + signal.call + "' on '" + target->name() +
                                "' failed: " + e.what());
            }
        }
        // The call may have restarted or stopped the director; the loop must not go on with the
        // new run's list.
        if (run != run_) return false;
    }
}

VELMOOR_ENUM(DirectorWrapMode, {"Hold", 0}, {"None", 1});

// Registered as a record because the director's bindings field is a list of these.
VELMOOR_RECORD(TimelineBinding) {
    type.Field("name", &TimelineBinding::name).Field("target", &TimelineBinding::target);
}

// Play and Stop are registered as operations, so they can be called by name, as timeline signals
// do.
VELMOOR_COMPONENT(PlayableDirector, Behaviour) {
    type.Field("playableAsset", &PlayableDirector::playableAsset)
        .Field("bindings", &PlayableDirector::bindings)
        .Field("wrapMode", &PlayableDirector::wrapMode)
        .Field("playOnStart", &PlayableDirector::playOnStart)
        .Field("endReached", &PlayableDirector::endReached)
        .Field("stopped", &PlayableDirector::stopped)
        .Operation("Play", &PlayableDirector::Play)
        .Operation("Stop", &PlayableDirector::Stop);
}

}  // namespace platform
