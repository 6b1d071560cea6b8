/*
 * Voices live in a map under ids that only grow: starting one inserts it, and stopping or running
 * out erases it, so being in the map is what playing means. Time passes only through Advance.
 * Starting a voice adds no event, since the event list is filled by Note alone.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include "platform/audio/AudioClip.h"

namespace platform {

int RecordingAudioBackend::Start(const AudioClip& clip, const VoiceMix& mix, bool loop, float pitch) {
    Voice v;
    v.clip = clip.name();
    v.length = clip.length;
    v.loop = loop;
    v.pitch = pitch;
    v.mix = mix;
    voices_[next_] = v;
    return next_++;
}

void RecordingAudioBackend::SetMix(int voice, const VoiceMix& mix) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.mix = mix;
}

void RecordingAudioBackend::Stop(int voice) {
    voices_.erase(voice);
}

bool RecordingAudioBackend::IsPlaying(int voice) const {
    return voices_.count(voice) != 0;
}

void RecordingAudioBackend::Advance(double seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.elapsed += seconds * v.pitch;
        // Elapsed time counts clip seconds: a 3 second clip at pitch 2 ends after 1.5. The
        // tolerance absorbs rounding, as ten steps of 0.1 add up to slightly less than 1.
        const bool ended = !v.loop && v.elapsed >= v.length - 1e-9;
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

std::vector<AudioEvent> RecordingAudioBackend::Events(AudioEvent::Kind kind) const {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : events_)
        if (e.kind == kind) out.push_back(e);
    return out;
}

int RecordingAudioBackend::Count(AudioEvent::Kind kind, std::string_view group) const {
    int n = 0;
    for (const AudioEvent& e : events_) n += e.kind == kind && e.group == group;
    return n;
}

}  // namespace platform
