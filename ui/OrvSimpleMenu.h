#pragma once
// A plain pause menu: the hidden panel "MenuCanvas" shown and hidden on request,
// and a quit button. Unlike the in-game menu it leaves the player and the game's
// time to whoever opened it.

#include "ui/OrvMenu.h"

namespace platform {
class GameObject;
}

namespace orvane {

class OrvSimpleMenu : public OrvMenu {
public:
    platform::Ref<platform::GameObject> menuCanvas;  // the child "MenuCanvas", hidden at creation

    void Awake() override;
    void activateMenu() override;
    void deactivateMenu() override;
    void exitGameButtonPressed();
};

}  // namespace orvane
