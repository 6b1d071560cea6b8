#pragma once
// A clip played from an object (a door's creak, a menu button's click): it follows
// the object, and changes to volume, mute and the 3D settings take effect while it
// plays. Its voices count as sound effects (the effects master volume applies).
// Disabling the source or its object stops it.

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

#include <vector>

namespace platform {

class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // fixed for a voice once it starts
    bool loop = false;
    bool playOnAwake = true;  // Play() whenever it becomes enabled
    bool mute = false;
    float spatialBlend = 0.0f;  // 0: heard flat (2D); from 0.5: positioned (3D)
    float minDistance = 1.0f;   // metres of full volume around the object
    float maxDistance = 25.0f;  // silent beyond

    // Plays `clip` from the start (restarting it when it already plays).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays a clip once over whatever else plays, at volume x `volumeScale`.
    void PlayOneShot(AudioClip* oneShot) { PlayOneShot(oneShot, 1.0f); }
    void PlayOneShot(AudioClip* oneShot, float volumeScale);
    // The clip started by Play() still sounds (one-shots do not count).
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    SoundHandle voice_;
    std::vector<SoundHandle> oneShots_;
};

}  // namespace platform
