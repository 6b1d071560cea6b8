/*
 * Gives each kind of audio request its fixed text, spelled like the enumerator, through one
 * stateless switch.
 */
#include "platform/audio/AudioBackend.h"

namespace platform {

const char* AudioEventKindName(AudioEvent::Kind kind) {
    using K = AudioEvent::Kind;
    switch (kind) {
        case K::Play:
            return "Play";
        case K::Stop:
            return "Stop";
        case K::GroupVolume:
            return "GroupVolume";
        case K::MasterVolume:
            return "MasterVolume";
        case K::EffectsVolume:
            return "EffectsVolume";
        case K::MusicVolume:
            return "MusicVolume";
        case K::StartPlaylist:
            return "StartPlaylist";
        case K::StopPlaylist:
            return "StopPlaylist";
        case K::TriggerClip:
            return "TriggerClip";
        case K::Fade:
            return "Fade";
        case K::Mute:
            return "Mute";
        case K::Unmute:
            return "Unmute";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. With no
    // default case, compilers that check enum switches can warn when a new kind lacks its text.
    return "?";
}

}  // namespace platform
