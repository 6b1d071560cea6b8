#pragma once
// Engine-internal: reading the event lists of clips and states, and calling the
// events a stretch of playback passed over. Shared by Animator and Animation.

#include "platform/anim/AnimationClip.h"

#include <cstdint>
#include <vector>

namespace platform {
class Behaviour;
class GameObject;
}  // namespace platform

namespace platform::anim_detail {

class ContentFile;

// [{"time": seconds | "normalizedTime": fraction, "call": "Operation", "arg": value}, ...],
// returned in time order. `length` is the cycle's length in seconds when it is known
// (0 when not, as for a blend of clips), to refuse times past its end.
std::vector<AnimationEvent> ReadEvents(const ContentFile& file, const Json& list, float length);

// Who calls the events, and what ends the calls partway.
struct EventCaller {
    const char* who;             // "Animator" or "Animation", for the log
    Behaviour& player;           // disabled or deactivated by a call: the rest is not called
    const uint32_t& generation;  // changed by a call (a new state or clip): likewise
    // Events already reported as calling nothing, so a loop reports each once.
    std::vector<const AnimationEvent*>& reported;
};

// Calls, in order, the events whose times lie in the stretch of playback from `from`
// to `to` (in cycles of `cycleSeconds`; `from` itself included when `fromIncluded`,
// as on entering a state). A looping playback meets each event once per cycle.
// False when a call ended the playback.
bool CallEvents(const std::vector<AnimationEvent>& events, float cycleSeconds, bool loop, float from,
                float to, bool fromIncluded, const EventCaller& caller);

}  // namespace platform::anim_detail
