#pragma once
// A cutscene's script: a length and tracks, each named so that a scene's director
// can bind it to one of its objects (PlayableDirector.h). A timeline file
// (content/timelines/Intro.json):
//   {"type": "TimelineAsset", "fields": {"duration": 8, "tracks": [
//     {"name": "Camera", "kind": "Camera", "keys": [
//        {"time": 0, "position": [0, 1.6, -4], "rotation": [10, 0, 0]},
//        {"time": 5, "point": "DoorView"}]},
//     {"name": "Figure", "kind": "Activation", "clips": [{"start": 2, "end": 5}]},
//     {"name": "Story", "kind": "Signal", "signals": [
//        {"time": 1, "call": "TMLFrase"}, {"time": 4, "call": "SacaFraseString", "arg": "cut1"}]}]}}
// Kinds:
//   Pose        moves its object through keyed world poses: a position and, if the
//               keys give them, a rotation (Euler degrees or [x, y, z, w]), or the
//               pose of a scene object bound under the key's "point" name, read as
//               the timeline plays. Between keys the position goes in a straight
//               line and the rotation turns evenly; before the first key and after
//               the last the object holds that key's pose.
//   Camera      a pose track for a camera, which moves it only while the camera's
//               CutsceneCameraSwitch is on (CutsceneCameraSwitch.h).
//   Activation  its object is active during its clips (from start to end, both
//               included) and inactive between and around them.
//   Signal      calls a registered operation of its object by name at each signal's
//               time, with an optional bool, number or string argument.
// Without "duration" the timeline lasts until its last key, clip end or signal.
// Times are seconds from the start; keys and signals of a track come in time
// order, and nothing may lie past the duration.

#include "platform/core/Asset.h"
#include "platform/core/Reflection.h"
#include "platform/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class TimelineTrackKind { Pose, Camera, Activation, Signal };

struct PoseKey {
    float time = 0.0f;
    Vec3 position{0.0f};
    Quat rotation = Rotation::identity();
    std::string point;  // a bound name: the key takes that object's pose
};

struct ActivationClip {
    float start = 0.0f;
    float end = 0.0f;
};

struct TimelineSignal {
    float time = 0.0f;
    std::string call;  // a registered operation of the track's object
    Value arg;         // none, or a bool, int, float or string
};

struct TimelineTrack {
    std::string name;
    TimelineTrackKind kind = TimelineTrackKind::Pose;
    // Pose and camera tracks: whether the keys turn the object as well as move it.
    bool turns = false;
    std::vector<PoseKey> keys;
    std::vector<ActivationClip> clips;
    std::vector<TimelineSignal> signals;
};

class TimelineAsset : public Asset {
public:
    float duration = -1.0f;  // seconds; negative: until its content ends
    std::vector<TimelineTrack> tracks;

    // How long it plays: the duration, or the time of its last key, clip end or signal.
    float length() const;
    const TimelineTrack* FindTrack(std::string_view name) const;
    // Throws DataError (through ctx) when a time lies past a given duration.
    void CheckTimes(const LoadContext& ctx) const;
};

template <>
struct FieldCodec<TimelineTrack> {
    static void Read(const Json& j, TimelineTrack& v, LoadContext& ctx);
    static Json Write(const TimelineTrack& v, SaveContext& ctx);
};

}  // namespace platform
