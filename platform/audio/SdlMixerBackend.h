#pragma once
// The sound device of windowed runs, on SDL2_mixer: one mixer channel per voice,
// gain through the channel volume, pan through the channel's panning. SDL_mixer
// cannot change a channel's speed, so a voice with a pitch other than 1 plays a
// resampled copy of its clip, made once per clip and pitch step (1%) and kept.

#include "platform/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace platform {

class SdlMixerBackend final : public AudioBackend {
public:
    // Opens the default sound device (SDL_AUDIODRIVER picks the driver); nullptr with
    // the reason in `error` when there is none.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    const char* name() const override { return "SDL2_mixer"; }
    void Preload(const AudioClip& clip) override;
    int Start(const AudioClip& clip, const VoiceMix& mix, bool loop, float pitch) override;
    void SetMix(int voice, const VoiceMix& mix) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;

    // The device's format, for diagnostics.
    int frequency() const;
    int channels() const;

private:
    struct State;
    explicit SdlMixerBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace platform
