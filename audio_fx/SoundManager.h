#pragma once
// The one entry point through which game code plays named sounds and switches the
// background music. The sounds themselves (groups, playlists, fades) are audio
// data; this component only names them. One per scene, reached through Instance().

#include "platform/core/Component.h"

#include <string>

namespace platform {
class GameObject;
}

class SoundManager : public platform::Behaviour {
public:
    static SoundManager* Instance() { return instance; }

    bool puedoCambiarAudio = false;  // the music may be changed; set on the first frame
    bool canTaunt = true;            // an enemy taunt may start now
    int pistaNum = 0;                // background track chosen last

    // Seconds of game time after a taunt during which further taunts are dropped.
    static constexpr float kTauntCooldown = 6.0f;

    void SoundSonido(const std::string& esteClip);
    void StopSonido(const std::string& esteClip);
    // `volumeFactor` scales the group's level (above 1 louder, up to full scale).
    void SoundSonido3D(const std::string& esteClip, platform::GameObject* mPos, float volumeFactor = 1.0f);
    void SoundTaunt(const std::string& esteClip, platform::GameObject* mPos);
    // Tracks 0..3 switch the music; any other number is only remembered.
    void PistaFondo(int pista);
    void PistaFondo();
    void GameOver();
    void ForceChase();
    void ForceStopChase() {}
    void GestorBackSound() {}
    void CambioAudio(bool /*persiguiendo*/) {}

    // The end of the taunt cooldown (a timed call).
    void AllowTaunt() { canTaunt = true; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static SoundManager* instance;
};
