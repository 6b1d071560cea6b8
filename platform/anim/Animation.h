#pragma once
// Clips played by name on an object, one at a time, as the legacy animation
// components of game engines do: the camera's scare moves and the ladder climbs.
// Playing a clip poses the objects its tracks name under this one (only what the
// clip animates; a "relative" clip moves from where they stood when it started) and
// calls its events on this object, those at the clip's end included, in the frame
// the end is reached. A clip that does not loop then stops, holding its last pose.
// Updated in the animation stage by the AnimationSystem, in scaled time.
//   {"type": "Animation", "fields": {"clips": ["anim/camera/SubirEscala"], "playAutomatically": false}}

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace anim_detail {
class PoseBlender;
}

class Animation : public Behaviour {
public:
    Ref<AnimationClip> clip;                // the default one: Play() and playAutomatically
    std::vector<Ref<AnimationClip>> clips;  // the others Play(name) may play
    bool playAutomatically = true;          // the default clip plays from the first frame
    float speed = 1.0f;

    Animation();
    ~Animation() override;

    // Plays a clip (by its file's name, "SubirEscala") from its start, stopping any
    // other; one already playing goes on where it is. False, with a warning, for a
    // name this component lacks.
    bool Play(std::string_view name);
    bool Play();
    void Stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    AnimationClip* GetClip(std::string_view name) const;
    float time() const { return time_; }  // seconds into the playing clip

    // One update of `dt` seconds of scaled time (the AnimationSystem calls it).
    void Advance(float dt);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();
    int Find(std::string_view name) const;

    std::vector<const AnimationClip*> all_;  // the default clip first, then the others
    std::unique_ptr<anim_detail::PoseBlender> blender_;
    int playing_ = -1;
    float time_ = 0.0f;
    bool fresh_ = false;
    uint32_t generation_ = 0;  // bumped by Play and Stop
    std::vector<const AnimationEvent*> reportedEvents_;
    std::vector<std::string> reportedNames_;
};

}  // namespace platform
