#pragma once
// Stand-ins for the classes of subsystems still to come that the game reaches through
// its seams (player/RegisteredSeams.h), registered under the names of the classes they
// stand in for with the seams' members, the one way every suite gets them. They only
// record what they are asked. The game's own class of a name always registers first
// (the game library is loaded before a test program's own registrations run), so once
// it lands its stand-in is refused with an error and the tests using it move to it.

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace standin {

// The level loader, which carries the flashlight flags between scenes.
class LoadLevelScript : public platform::Behaviour {
public:
    bool haveFlashLight = false;
    bool haveFlashempty = false;
};

// The rewards service. `onRequest` plays the part of the video (granting the reward
// at once, say).
class InstanceADS : public platform::Behaviour {
public:
    int tipoVideo = 0;
    std::function<void(int kind)> onRequest;
    void PideVideoRew(int kind) {
        tipoVideo = kind;
        if (onRequest) onRequest(kind);
    }
};

// The enemy director: by default no entity has the player in sight.
class GestorIA : public platform::Behaviour {
public:
    bool mePuedoEsconde = true;
    bool escondidoVisto = false;
};

// The touch HUD, on the HUD object.
class TouchActions : public platform::Behaviour {
public:
    platform::Ref<platform::Button> flashBtn;
    platform::Ref<platform::Image> flashBack;
    platform::Ref<platform::Button> btnBatery;
    platform::Ref<platform::Text> baterQt;
    std::vector<bool> sentados;
    void Sentados(bool estado) { sentados.push_back(estado); }
};

// The game controller's hint line.
class GameGestor : public platform::Behaviour {
public:
    std::vector<std::string> hints;
    void SacaTexto(const std::string& cual) { hints.push_back(cual); }
};

// The in-game menu.
class OrvMenu : public platform::Behaviour {
public:
    bool menuActive = false;
    void activateMenu() { menuActive = true; }
    void deactivateMenu() { menuActive = false; }
};

}  // namespace standin
