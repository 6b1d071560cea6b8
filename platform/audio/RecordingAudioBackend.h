#pragma once
// A silent back end that plays voices on a clock (each lasts its clip's length
// over its pitch, loops until stopped) and keeps every request the game made with
// its time, group, clip and position, so tests and headless bots can assert on
// what would have been heard.

#include "platform/audio/AudioBackend.h"

#include <map>
#include <string_view>
#include <vector>

namespace platform {

class RecordingAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::string clip;
        double length = 0;  // seconds of the clip
        double elapsed = 0;
        bool loop = false;
        float pitch = 1;
        VoiceMix mix;
    };

    const char* name() const override { return "recording"; }
    int Start(const AudioClip& clip, const VoiceMix& mix, bool loop, float pitch) override;
    void SetMix(int voice, const VoiceMix& mix) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void Advance(double seconds) override;
    void Note(const AudioEvent& event) override { events_.push_back(event); }

    const std::vector<AudioEvent>& events() const { return events_; }
    std::vector<AudioEvent> Events(AudioEvent::Kind kind) const;
    // Requests of one kind for one group or playlist.
    int Count(AudioEvent::Kind kind, std::string_view group) const;
    void Clear() { events_.clear(); }
    // Voices sounding now.
    const std::map<int, Voice>& voices() const { return voices_; }

private:
    std::vector<AudioEvent> events_;
    std::map<int, Voice> voices_;
    int next_ = 1;
};

}  // namespace platform
