#include "platform/audio/SdlMixerBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace platform {

namespace {
constexpr int kChannels = 32;
// Voice ids carry the channel in the low bits and a per-channel start count above,
// so an id of a voice that ended does not name the next voice on its channel.
constexpr int kChannelBits = 6;
static_assert(kChannels <= (1 << kChannelBits));
// Longer clips (music) always play at their own pitch: resampling them would cost
// more memory than the variation is worth.
constexpr double kLongestPitchedClip = 10.0;

Uint8 PanLevel(float side) {
    return static_cast<Uint8>(std::lround(255.0f * std::clamp(side, 0.0f, 1.0f)));
}
}  // namespace

struct SdlMixerBackend::State {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    std::map<uint64_t, Mix_Chunk*> chunks;                   // by clip instance id; nullptr: failed to decode
    std::map<std::pair<uint64_t, int>, Mix_Chunk*> pitched;  // by clip and pitch in percent
    int generation[kChannels] = {};
    float pan[kChannels] = {};

    ~State() {
        Mix_HaltChannel(-1);
        for (auto& [key, chunk] : pitched) Mix_FreeChunk(chunk);
        for (auto& [id, chunk] : chunks)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* Decoded(const AudioClip& clip) {
        auto it = chunks.find(clip.instanceId());
        if (it != chunks.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
        if (!chunk) Debug::LogError("Audio:: cannot decode " + clip.file + ": " + Mix_GetError());
        chunk = Compact(chunk);
        chunks[clip.instanceId()] = chunk;
        return chunk;
    }

    // SDL_mixer keeps the buffer it converted the file in, several times the size of
    // the sound (the conversion passes through floats); an exact copy saves the rest.
    static Mix_Chunk* Compact(Mix_Chunk* loaded) {
        if (!loaded) return nullptr;
        auto* samples = static_cast<Uint8*>(SDL_malloc(std::max<Uint32>(loaded->alen, 1)));
        if (!samples) return loaded;
        std::memcpy(samples, loaded->abuf, loaded->alen);
        Mix_Chunk* exact = Mix_QuickLoad_RAW(samples, loaded->alen);
        if (!exact) {
            SDL_free(samples);
            return loaded;
        }
        exact->allocated = 1;  // Mix_FreeChunk releases the samples too
        Mix_FreeChunk(loaded);
        return exact;
    }

    // A copy of the clip resampled by linear interpolation, in the device format.
    Mix_Chunk* Pitched(const AudioClip& clip, Mix_Chunk* source, float pitch) {
        const int percent = static_cast<int>(std::lround(pitch * 100.0f));
        if (percent == 100 || clip.length > kLongestPitchedClip || format != AUDIO_S16SYS) return source;
        const auto key = std::make_pair(clip.instanceId(), percent);
        if (auto it = pitched.find(key); it != pitched.end()) return it->second;
        const auto* in = reinterpret_cast<const Sint16*>(source->abuf);
        const size_t frames = source->alen / (sizeof(Sint16) * static_cast<size_t>(channels));
        const double step = percent / 100.0;
        const auto outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
        const size_t bytes = outFrames * static_cast<size_t>(channels) * sizeof(Sint16);
        auto* out = static_cast<Sint16*>(SDL_malloc(std::max<size_t>(bytes, 1)));
        if (!out) return source;
        for (size_t i = 0; i < outFrames; ++i) {
            const double at = static_cast<double>(i) * step;
            const size_t a = std::min(static_cast<size_t>(at), frames - 1);
            const size_t b = std::min(a + 1, frames - 1);
            const double t = at - static_cast<double>(a);
            for (int c = 0; c < channels; ++c)
                out[i * channels + c] = static_cast<Sint16>(
                    std::lround(in[a * channels + c] * (1.0 - t) + in[b * channels + c] * t));
        }
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), static_cast<Uint32>(bytes));
        if (!chunk) {
            SDL_free(out);
            return source;
        }
        chunk->allocated = 1;  // Mix_FreeChunk releases the samples too
        pitched[key] = chunk;
        return chunk;
    }

    void Apply(int channel, const VoiceMix& mix, bool force) {
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(mix.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        if (!force && mix.pan == pan[channel]) return;
        pan[channel] = mix.pan;
        // Balance rather than constant power: a centred voice keeps its full level.
        Mix_SetPanning(channel, PanLevel(1.0f - mix.pan), PanLevel(1.0f + mix.pan));
    }

    int Channel(int voice) const {
        const int channel = voice & ((1 << kChannelBits) - 1);
        if (voice <= 0 || channel >= kChannels || generation[channel] != (voice >> kChannelBits)) return -1;
        return channel;
    }
};

SdlMixerBackend::SdlMixerBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}
SdlMixerBackend::~SdlMixerBackend() = default;

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("SDL_mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto state = std::make_unique<State>();
    Mix_QuerySpec(&state->frequency, &state->format, &state->channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(std::move(state)));
}

int SdlMixerBackend::frequency() const {
    return state_->frequency;
}
int SdlMixerBackend::channels() const {
    return state_->channels;
}

void SdlMixerBackend::Preload(const AudioClip& clip) {
    state_->Decoded(clip);
}

int SdlMixerBackend::Start(const AudioClip& clip, const VoiceMix& mix, bool loop, float pitch) {
    Mix_Chunk* decoded = state_->Decoded(clip);
    if (!decoded) return 0;
    Mix_Chunk* chunk = state_->Pitched(clip, decoded, pitch);
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kChannels) return 0;
    // Mixed before it starts, so the first buffer already has the right level.
    state_->Apply(channel, mix, true);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    int generation = (state_->generation[channel] + 1) & ((1 << (30 - kChannelBits)) - 1);
    if (generation == 0) generation = 1;  // id 0 means "no voice"
    state_->generation[channel] = generation;
    return (generation << kChannelBits) | channel;
}

void SdlMixerBackend::SetMix(int voice, const VoiceMix& mix) {
    if (const int channel = state_->Channel(voice); channel >= 0) state_->Apply(channel, mix, false);
}

void SdlMixerBackend::Stop(int voice) {
    if (const int channel = state_->Channel(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlMixerBackend::IsPlaying(int voice) const {
    const int channel = state_->Channel(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace platform
