#pragma once
// What the audio system asks of a sound device: start, re-mix and stop voices of
// clips. The system decides which clip, how loud and where it sits (gain and pan,
// from the listener); a back end only mixes. Two back ends exist: SDL2_mixer for
// windowed runs and a recording one for headless runs and tests.

#include "platform/math/Math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class AudioClip;

// The loudness of one voice: gain 0..1 and pan -1 (left) .. 1 (right).
struct VoiceMix {
    float gain = 1.0f;
    float pan = 0.0f;
    friend bool operator==(const VoiceMix&, const VoiceMix&) = default;
};

// One thing the game asked of the audio system, kept by recording back ends.
struct AudioEvent {
    enum class Kind {
        Play,         // a voice of a sound group, playlist or audio source started
        Stop,         // a voice was stopped on request (not one that ended by itself)
        GroupVolume,  // a group's volume changed
        MasterVolume,
        EffectsVolume,
        MusicVolume,
        StartPlaylist,
        StopPlaylist,
        TriggerClip,  // the music player switched to `clip` of playlist `group`
        Fade,         // the playlist volume fades to `volume` over `duration` seconds
        Mute,
        Unmute,
    };
    Kind kind = Kind::Play;
    double time = 0;  // the engine's real-time clock when it happened
    int64_t frame = 0;
    std::string group;             // sound group or playlist; "" for an audio source's clip
    std::string clip;              // clip name
    std::optional<Vec3> position;  // where a positioned voice started
    float volume = 0;              // requested volume (play volume, new level, fade target)
    float pitch = 1;
    float duration = 0;  // fades
};
const char* AudioEventKindName(AudioEvent::Kind kind);

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Prepares a clip so its first play does not stall (decoding, conversion).
    virtual void Preload(const AudioClip&) {}
    // A new voice; 0 when it cannot play (no free channel, the clip did not decode).
    virtual int Start(const AudioClip& clip, const VoiceMix& mix, bool loop, float pitch) = 0;
    virtual void SetMix(int voice, const VoiceMix& mix) = 0;
    virtual void Stop(int voice) = 0;
    // False once a voice ended by itself or was stopped.
    virtual bool IsPlaying(int voice) const = 0;
    // Once a frame with the real seconds that passed.
    virtual void Advance(double /*seconds*/) {}
    // Told of every request, for back ends that keep a record.
    virtual void Note(const AudioEvent& /*event*/) {}
};

}  // namespace platform
