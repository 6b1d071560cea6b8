#pragma once
// Stand-ins for the components of subsystems built later (the in-game menu, the
// game controller's hint line, the enemy director, the touch HUD), registered under
// their names so the interaction manager reaches them as it will reach the real
// ones. They only record what they are asked. Replace them with the real classes
// when those land.

#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace standin {

class OrvMenu : public platform::Behaviour {
public:
    bool menuActive = false;
    void activateMenu() { menuActive = true; }
    void deactivateMenu() { menuActive = false; }
};

class GameGestor : public platform::Behaviour {
public:
    std::vector<std::string> hints;
    void SacaTexto(const std::string& cual) { hints.push_back(cual); }
};

class GestorIA : public platform::Behaviour {
public:
    bool mePuedoEsconde = true;
};

class TouchActions : public platform::Behaviour {
public:
    std::vector<bool> sentados;
    void Sentados(bool estado) { sentados.push_back(estado); }
};

}  // namespace standin
