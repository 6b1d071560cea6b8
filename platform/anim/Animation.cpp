/*
 * Plays one clip at a time by name. The first Play gathers the clips into one list, whose index
 * serves both as the playing state and as the blender's clip number. Play and Stop only change
 * state; Advance moves the time on, poses the objects, calls events and ends a clip that has run
 * out. An event may call Play or Stop in the middle of this, so both bump a generation count that
 * Advance compares afterwards.
 */
#include "platform/anim/Animation.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/detail/AnimationEvents.h"
#include "platform/anim/detail/PoseBlender.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace platform {

Animation::Animation() : blender_(std::make_unique<anim_detail::PoseBlender>()) {}
Animation::~Animation() = default;

void Animation::Start() {
    if (playAutomatically && clip) Play(clip->name());
}

void Animation::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(this);
}

void Animation::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Remove(this);
}

void Animation::Bind() {
    all_.clear();
    auto add = [&](const AnimationClip* c) {
        // Null entries and repeats are skipped, so the default clip may also stand in the list
        // without being bound twice.
        if (c && std::find(all_.begin(), all_.end(), c) == all_.end()) all_.push_back(c);
    };
    add(clip.get());
    for (const Ref<AnimationClip>& c : clips) add(c.get());
    blender_->Bind(*transform(), all_, "Animation");
}

int Animation::Find(std::string_view name) const {
    for (size_t i = 0; i < all_.size(); ++i)
        if (all_[i]->name() == name) return static_cast<int>(i);
    return -1;
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    if (clip && clip->name() == name) return clip.get();
    for (const Ref<AnimationClip>& c : clips)
        if (c && c->name() == name) return c.get();
    return nullptr;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && all_[static_cast<size_t>(playing_)]->name() == name;
}

bool Animation::Play() {
    if (clip) return Play(clip->name());
    Debug::LogWarning("Animation:: '" + objectName() + "' has no default clip to play.");
    return false;
}

bool Animation::Play(std::string_view name) {
    if (!blender_->bound()) Bind();
    const int found = Find(name);
    if (found < 0) {
        // Each missing name is warned about once per component, so a call repeated every frame
        // does not flood the log.
        if (std::find(reportedNames_.begin(), reportedNames_.end(), name) == reportedNames_.end()) {
            reportedNames_.emplace_back(name);
            Debug::LogWarning("Animation:: '" + objectName() + "' has no clip '" + std::string(name) +
                              "' to play.");
        }
        return false;
    }
    // Returns before the generation changes, so asking again for the current clip neither restarts
    // it nor looks like a new start to Advance.
    if (found == playing_) return true;
    ++generation_;
    playing_ = found;
    time_ = 0.0f;
    fresh_ = true;
    blender_->CaptureBase();  // where a relative clip starts from
    return true;
}

void Animation::Stop() {
    ++generation_;
    playing_ = -1;
}

void Animation::Advance(float dt) {
    if (playing_ < 0) return;
    const AnimationClip& c = *all_[static_cast<size_t>(playing_)];
    // Both ends of the step are measured in clip lengths: in a 2 s clip, going from 1.9 s to 2.1 s
    // gives 0.95 to 1.05, which shows that the end was passed. For that reason time_ itself is
    // never wrapped, only the time used for the pose.
    const float from = time_ / c.length;
    time_ += dt * speed;
    const float to = time_ / c.length;
    blender_->Begin();
    blender_->Add(static_cast<size_t>(playing_), c.Wrap(time_), 1.0f);
    blender_->Apply(false);
    // Copied before the events run, to notice a Play or Stop made by one of them.
    const uint32_t generation = generation_;
    const bool fresh = fresh_;
    // Cleared before the events, so that a clip started by an event keeps its own fresh mark for
    // the next Advance.
    fresh_ = false;
    if (!anim_detail::CallEvents(c.events, c.length, c.loop, from, to, fresh,
                                 {"Animation", *this, generation_, reportedEvents_}))
        return;
    // Without the generation test, a clip started by an event at this clip's end could be stopped
    // here. time_ keeps its value after the stop.
    if (!c.loop && time_ >= c.length && generation == generation_) playing_ = -1;
}

VELMOOR_COMPONENT(Animation, Behaviour) {
    type.Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("speed", &Animation::speed)
        .Operation("Play", static_cast<bool (Animation::*)(std::string_view)>(&Animation::Play))
        .Operation("Stop", &Animation::Stop);
}

}  // namespace platform
