#pragma once
// Stand-ins for the game classes whose behaviour is still to come, the one way every
// suite gets them. They only record what they are asked.
//
// A class not written yet has a stand-in registered under its own name with the
// seams' members (player/RegisteredSeams.h). Once the class lands, the tests move
// to it and its stand-in goes.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace standin {

// The in-game menu.
class OrvMenu : public platform::Behaviour {
public:
    bool menuActive = false;
    void activateMenu() { menuActive = true; }
    void deactivateMenu() { menuActive = false; }
};

}  // namespace standin
