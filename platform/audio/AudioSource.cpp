/*
 * Plays clips through the run's Audio and keeps the voice handles, so a source can stop what it
 * started. One handle holds the main voice, which a new Play replaces, while one-shots collect in
 * a list beside it. Disabling stops both kinds.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

#include <algorithm>

namespace platform {

void AudioSource::Play() {
    Audio* audio = Audio::Current();
    if (!audio) return;
    // Comes before the clip check, so Play without a clip still ends the previous voice.
    Audio::StopVoice(voice_);
    voice_ = {};
    if (!clip) {
        Debug::LogWarning("AudioSource:: '" + objectName() + "' has no clip to play; set its clip first.");
        return;
    }
    voice_ = audio->PlayFromSource(*this, *clip, 1.0f, loop);
}

void AudioSource::Stop() {
    Audio::StopVoice(voice_);
    voice_ = {};
    for (SoundHandle h : oneShots_) Audio::StopVoice(h);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    Audio* audio = Audio::Current();
    if (!audio || !oneShot) return;
    // Forgets one-shots that have ended, so the list does not grow with every shot fired.
    std::erase_if(oneShots_, [](SoundHandle h) { return !Audio::IsVoicePlaying(h); });
    // A play that did not start returns a false handle, which is not stored.
    if (SoundHandle h = audio->PlayFromSource(*this, *oneShot, volumeScale, false)) oneShots_.push_back(h);
}

bool AudioSource::isPlaying() const {
    return Audio::IsVoicePlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

VELMOOR_COMPONENT(AudioSource, Behaviour) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation<void, AudioSource, AudioClip*>("PlayOneShot", &AudioSource::PlayOneShot);
}

}  // namespace platform
