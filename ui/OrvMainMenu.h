#pragma once
// The main menu's controller: finds its panel "MenuCanvas" with the new-game,
// continue and quit buttons, the error line and the new-game confirmation panel,
// and keeps the new-game and quit buttons usable. What the buttons do is bound to
// them in the scene. Escape (the phone's back key) quits.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace orvane {

class OrvMenuButton;

class OrvMainMenu : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> menuCanvas;  // the child "MenuCanvas"
    platform::Ref<platform::Text> errorText;         // the panel's child "ErrorText"
    platform::Ref<OrvMenuButton> newGameButton;      // the panel's buttons of these object names
    platform::Ref<OrvMenuButton> continueGameButton;
    platform::Ref<OrvMenuButton> quitGameButton;
    platform::Ref<platform::GameObject> newGameConfirmationPanel;  // the panel's child of that name
    std::vector<platform::Ref<OrvMenuButton>> newGameConfirmationButtons;

    void Start() override;
    void Update() override;

    void hideNewGameConfirmationDialog();
    void exitGame();

private:
    // The new-game and quit buttons are always usable; the continue button keeps its state.
    void RefreshButtons();
};

}  // namespace orvane
