#pragma once
// The television: the player types a channel word, and a known word brings that
// channel's picture from the web onto the level's screens. One channel per play of
// the level; the screens get their own picture back at the next level start.

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <string>
#include <vector>

namespace platform {
class Material;
class Texture;
}  // namespace platform

// One channel: the word to type (lowercase) and the address of its picture.
class infoEasterEgg : public platform::Asset {
public:
    std::string canal;
    std::string urlImg;
};

class EasterEgg : public platform::Behaviour {
public:
    std::vector<platform::Ref<infoEasterEgg>> canales;  // the channels, in order
    std::vector<std::string> canal;                     // their words, filled at level start
    platform::Ref<platform::Material> pantallas;        // the screens' shared material
    platform::Ref<platform::Texture> m_MainTexture;     // the screens' picture
    bool easterAbiero = false;                          // a channel was opened in this play

    void Start() override;

    void SacaTeclado();
    platform::Routine UseKeyboard();
    void OnEnterChannelName(const std::string& cual);
    void CompletadoPassword();
    void WrongPass();

private:
    void ShowPicture(platform::Texture* picture);
};
