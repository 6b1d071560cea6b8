/*
 * Passes clip names on to Audio and keeps little state of its own: the shared instance pointer,
 * the taunt gate and the last track number. Awake claims the pointer and OnDestroy gives it up.
 * SoundTaunt closes canTaunt, and a timed AllowTaunt opens it again. Background music is picked
 * from kTracks by pistaNum.
 */
#include "audio_fx/SoundManager.h"

#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

#include <array>
#include <cstdio>

using platform::Audio;
using platform::Debug;

namespace {
// Clips of the music playlist, by background track number.
constexpr std::array<const char*, 4> kTracks = {"Casa", "Maze", "musicLv2", "Pasillo"};
}  // namespace

SoundManager* SoundManager::instance = nullptr;

void SoundManager::Awake() {
    if (instance && instance != this) {
        // The whole object goes, with any other components on it, and the first instance stays in
        // use.
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
}

void SoundManager::Start() {
    puedoCambiarAudio = true;
}

void SoundManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the instance in use.
    if (instance == this) instance = nullptr;
}

void SoundManager::SoundSonido(const std::string& esteClip) {
    Audio::PlaySound(esteClip, 1.0f);
}

void SoundManager::StopSonido(const std::string& esteClip) {
    Audio::StopSound(esteClip);
}

void SoundManager::SoundSonido3D(const std::string& esteClip, platform::GameObject* mPos,
                                 float volumeFactor) {
    if (!mPos) {
        Debug::LogWarning("SoundManager:: '" + esteClip +
                          "' asked for at no position; give the call an object.");
        return;
    }
    Audio::PlaySoundAt(esteClip, mPos->transform()->position(), volumeFactor);
}

void SoundManager::SoundTaunt(const std::string& esteClip, platform::GameObject* mPos) {
    if (!canTaunt) return;
    SoundSonido3D(esteClip, mPos);
    if (!mPos) return;  // nothing sounded, so the limit does not start
    canTaunt = false;
    // The method is named by string, so renaming AllowTaunt means changing this text and its
    // Operation entry too. A taunt at 10 s blocks others until 16 s.
    Invoke("AllowTaunt", kTauntCooldown);
}

void SoundManager::PistaFondo(int pista) {
    pistaNum = pista;
    PistaFondo();
}

void SoundManager::PistaFondo() {
    // pistaNum is a public, registered field and may hold any number, so it is checked before it
    // indexes the array; 2 plays musicLv2.
    if (pistaNum >= 0 && pistaNum < static_cast<int>(kTracks.size()))
        Audio::TriggerPlaylistClip(kTracks[pistaNum]);
}

void SoundManager::GameOver() {
    // pistaNum is left alone, so a later PistaFondo() without a number returns to the track chosen
    // before.
    Audio::TriggerPlaylistClip("Chase");
}

void SoundManager::ForceChase() {
    char volume[32];
    // %g writes at most six significant digits, which fits easily in 32 bytes; 0.5 prints as
    // "0.5".
    std::snprintf(volume, sizeof volume, "%g", Audio::masterVolume());
    Debug::Log(std::string("Entramos pero ") + volume);
}

VELMOOR_COMPONENT(SoundManager, platform::Behaviour) {
    // PistaFondo is overloaded, so its entry below needs the cast to select the int version.
    type.Field("canTaunt", &SoundManager::canTaunt)
        .Field("pistaNum", &SoundManager::pistaNum)
        .Operation("SoundSonido", &SoundManager::SoundSonido)
        .Operation("StopSonido", &SoundManager::StopSonido)
        .Operation("PistaFondo", static_cast<void (SoundManager::*)(int)>(&SoundManager::PistaFondo))
        .Operation("GameOver", &SoundManager::GameOver)
        .Operation("ForceChase", &SoundManager::ForceChase)
        .Operation("ForceStopChase", &SoundManager::ForceStopChase)
        .Operation("GestorBackSound", &SoundManager::GestorBackSound)
        .Operation("CambioAudio", &SoundManager::CambioAudio)
        .Operation("AllowTaunt", &SoundManager::AllowTaunt);
}
