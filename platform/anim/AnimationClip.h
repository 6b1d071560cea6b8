#pragma once
// Keyframed clips: curves of the local position, rotation and scale of objects under
// the one that plays them, and events at given times. Clips are content files under
// content/anim/ (their format: content/anim/README.md), loaded once and shared:
//   {"type": "AnimationClip", "length": 1, "loop": true,
//    "tracks": {"LeftUpperLeg": {"rotation": [[0, [-25, 0, 0]], [0.5, [25, 0, 0]], [1, [-25, 0, 0]]]}},
//    "events": [{"normalizedTime": 0.5, "call": "Step"}]}
// Rotations are keyed as Euler degrees and interpolated as such. Linear and smooth
// curves are sampled kSampleRate times a second when the clip loads, so playing one
// costs the same however it was keyed; step curves keep their keys and jump at them.

#include "platform/core/Asset.h"
#include "platform/core/Reflection.h"
#include "platform/math/Math.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace anim_detail {
class ContentFile;
}

enum class Interpolation { Step, Linear, Smooth };

// A call of an operation of the animated object, by name, at a time of a clip or of
// a controller's state. As in scene events, it goes to the first of the object and
// its components that has the operation, or to the first component of a type.
struct AnimationEvent {
    float time = 0.0f;  // seconds, or a fraction of one cycle when `normalized`
    bool normalized = false;
    std::string call;
    std::string component;  // a registered type name; empty: whoever has the operation
    Value arg;              // none, or the operation's one argument
};

// One animated property of one object over its clip's length.
class ClipChannel {
public:
    bool animated() const { return !vectors_.empty() || !rotations_.empty(); }
    // At a time within the clip (0 to its length); nothing allocates.
    Vec3 SampleVector(float time) const;
    Quat SampleRotation(float time) const;

    // From keys in time order; `euler` keys are rotations in degrees.
    void Build(const std::vector<std::pair<float, Vec3>>& keys, Interpolation interpolation, float length,
               bool loop, bool euler);

private:
    // Where `time` falls: the entry before it and how far towards the next (0..1).
    void Locate(float time, size_t& index, float& fraction) const;

    Interpolation interpolation_ = Interpolation::Linear;
    float samplesPerSecond_ = 0.0f;
    std::vector<float> keyTimes_;  // step curves only
    std::vector<Vec3> vectors_;    // positions and scales: samples, or keys of step curves
    std::vector<Quat> rotations_;  // likewise for rotations
};

struct ClipTrack {
    // The animated object: a path under the player ("Hips/Spine"), a descendant's
    // name ("LeftHand"), or "" for the player's own object.
    std::string path;
    ClipChannel position, rotation, scale;
};

class AnimationClip : public Asset {
public:
    static constexpr float kSampleRate = 60.0f;

    float length = 1.0f;  // seconds of one cycle
    bool loop = false;
    // The tracks' values are offsets from the pose the object had when the player
    // took hold of it (position in the object's own axes, rotation after its own,
    // scale as a factor), rather than the pose itself: moves that start wherever the
    // object stands, such as the camera's.
    bool relative = false;
    std::vector<ClipTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order

    // Where in the clip `seconds` of playback are: wrapped for a loop, held at the end otherwise.
    float Wrap(float seconds) const;

    // Reads a clip file; DataError "file:line:column: ..." for a bad one.
    static std::unique_ptr<AnimationClip> Read(const anim_detail::ContentFile& file);
};

}  // namespace platform
