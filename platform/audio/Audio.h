#pragma once
// The game's sound: named sound groups, master volumes, the music player with its
// playlists, and the voices of audio sources, mixed against the listener (the
// AudioListener on the camera) with 3D panning and distance attenuation.
// One lives in the engine of each run (SDL2_mixer when windowed, the recording back
// end headless); game code calls the static functions, which do nothing when the
// run has no audio. Names that are not in the sound data are logged once each.
//
// Levels multiply: a group voice sounds at master x effects x group volume x the
// group's own volume x the play's volume (less its random variation) x distance;
// music at master x music x playlist volume x the playlist's own volume x its
// cross-fade, and not at all while muted. Fades and cross-fades run in real time,
// so they finish while the game is paused.

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Engine.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AudioClip;
class AudioSource;
class RecordingAudioBackend;
class Transform;
struct RunOptions;

// One playing voice; none (false) when nothing started.
struct SoundHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SoundHandle, SoundHandle) = default;
};

class Audio final : public EngineSystem {
public:
    // `seed` drives the clip choice and the volume and pitch variation.
    Audio(std::unique_ptr<AudioBackend> backend, SoundLibrary library, uint32_t seed = 1);
    ~Audio() override;
    // The back end a run asks for: recording when headless, else the sound device
    // (or recording, with a warning, when there is none); the content's sound data.
    static std::unique_ptr<Audio> ForRun(const RunOptions& options);
    // The audio of the running engine, or nullptr.
    static Audio* Current();

    // Sound groups. `volume` scales the group's own level; above 1 it plays louder,
    // up to full scale. Positioned plays of a group that is not spatial sound as 2D.
    static SoundHandle PlaySound(std::string_view group, float volume = 1.0f);
    static SoundHandle PlaySoundAt(std::string_view group, const Vec3& position, float volume = 1.0f);
    // Follows the object while it lives; a one-shot then stays where it was left,
    // a looping voice stops.
    static SoundHandle PlaySoundFollowing(std::string_view group, Transform* target, float volume = 1.0f);
    // Stops every voice of the group, however many there are.
    static void StopSound(std::string_view group);
    static bool IsSoundPlaying(std::string_view group);
    static void SetGroupVolume(std::string_view group, float volume);
    static float GroupVolume(std::string_view group);
    static bool HasSoundGroup(std::string_view group);

    // Single voices, of groups or audio sources.
    static void StopVoice(SoundHandle voice);
    static bool IsVoicePlaying(SoundHandle voice);
    // The gain and pan last sent to the device for a voice (zero when it is gone).
    static VoiceMix MixOf(SoundHandle voice);

    // Master volumes, 0..1: everything; sound effects (groups and sources); music.
    static float masterVolume();
    static void SetMasterVolume(float volume);
    static float effectsVolume();
    static void SetEffectsVolume(float volume);
    static float musicVolume();
    static void SetMusicVolume(float volume);

    // Music: one player plays one clip of one playlist at a time, looping it (or
    // moving on to the next clip when the playlist does not loop its clips).
    // Starting the playlist that already plays keeps the clip it is on.
    static bool StartPlaylist(std::string_view playlist);
    static void StopPlaylist();
    // Cross-fades the current playlist to its clip `clip`; the clip that already
    // plays is left alone.
    static bool TriggerPlaylistClip(std::string_view clip);
    // The playlist volume (0..1) moves linearly to `target` over `seconds`.
    static void FadePlaylistVolume(float target, float seconds);
    static float playlistVolume();
    static void SetPlaylistVolume(float volume);
    static void MutePlaylists();
    static void UnmutePlaylists();
    static bool playlistsMuted();
    static std::string currentPlaylist();
    static std::string currentClip();

    // An audio source's clip (AudioSource calls this): follows the source's object
    // and takes its volume, mute and 3D settings every frame.
    SoundHandle PlayFromSource(AudioSource& source, AudioClip& clip, float volumeScale, bool loop);

    AudioBackend& backend() { return *backend_; }
    // The recording back end when this run records, else nullptr.
    RecordingAudioBackend* recording();
    const SoundLibrary& library() const { return library_; }

    // Moves followed voices, runs fades and re-mixes every voice against the
    // listener; after LateUpdate, where cameras settle.
    void Render() override;

private:
    struct State;
    std::unique_ptr<AudioBackend> backend_;
    SoundLibrary library_;
    std::unique_ptr<State> s_;
};

}  // namespace platform
