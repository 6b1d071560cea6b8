/*
 * Looks up the main menu's parts by name once, in Start, and afterwards works through the stored
 * references. A part that is not found is logged and left null, and later uses test for null, so
 * an incomplete scene still runs with what it has. The confirmation panel ends Start hidden, and
 * closing it again passes through RefreshButtons, as Start does. The only thing polled each frame
 * is the Escape key.
 */
#include "ui/OrvMainMenu.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"
#include "ui/OrvMenuButton.h"

#include <string_view>

namespace orvane {

using platform::Debug;
using platform::GameObject;

namespace {

// A null parent gives null, so a lookup can start from a transform that may be missing without a
// test of its own.
GameObject* Child(platform::Transform* parent, std::string_view name) {
    platform::Transform* child = parent ? parent->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

// The name has to match exactly; the first button of that name wins, and nullptr means there is
// none.
OrvMenuButton* Named(const std::vector<OrvMenuButton*>& buttons, std::string_view name) {
    for (OrvMenuButton* b : buttons)
        if (b->objectName() == name) return b;
    return nullptr;
}

}  // namespace

void OrvMainMenu::Start() {
    menuCanvas = Child(transform(), "MenuCanvas");
    GameObject* error = menuCanvas ? Child(menuCanvas->transform(), "ErrorText") : nullptr;
    errorText = error ? error->GetComponent<platform::Text>() : nullptr;
    if (!menuCanvas || !errorText)
        Debug::LogError(":: Cannot find MenuCanvas or ErrorText! Did you rename or remove them?");

    // The true argument takes in inactive objects too, so a button that starts hidden is still
    // found by name.
    const std::vector<OrvMenuButton*> buttons =
        menuCanvas ? menuCanvas->GetComponentsInChildren<OrvMenuButton>(true) : std::vector<OrvMenuButton*>{};
    newGameButton = Named(buttons, "NewGameButton");
    continueGameButton = Named(buttons, "ContinueGameButton");
    quitGameButton = Named(buttons, "QuitGameButton");
    if (!newGameButton || !continueGameButton || !quitGameButton)
        Debug::LogError(":: Cannot find one or more of the menu buttons! Did you rename or remove them?");

    newGameConfirmationPanel =
        menuCanvas ? Child(menuCanvas->transform(), "NewGameConfirmationPanel") : nullptr;
    if (!newGameConfirmationPanel) {
        Debug::LogError(":: Cannot find one or more of the menu panels! Did you rename or remove them?");
    } else {
        // Its buttons are collected while it shows, as a hidden panel's buttons are not.
        newGameConfirmationPanel->SetActive(true);
        // Cleared first so that a repeated run would not list the same buttons twice.
        newGameConfirmationButtons.clear();
        for (OrvMenuButton* b : newGameConfirmationPanel->GetComponentsInChildren<OrvMenuButton>())
            newGameConfirmationButtons.emplace_back(b);
        newGameConfirmationPanel->SetActive(false);
    }
    RefreshButtons();
}

void OrvMainMenu::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) exitGame();
}

// Runs at the end of Start and after the confirmation panel closes. The continue button is left
// out on purpose of the rule that it keeps its own state, so enabling it here would break that.
void OrvMainMenu::RefreshButtons() {
    if (newGameButton) newGameButton->enableButton();
    if (quitGameButton) quitGameButton->enableButton();
}

void OrvMainMenu::hideNewGameConfirmationDialog() {
    if (newGameConfirmationPanel) newGameConfirmationPanel->SetActive(false);
    RefreshButtons();
}

void OrvMainMenu::exitGame() {
    platform::Application::Quit();
}

VELMOOR_COMPONENT(OrvMainMenu, platform::Behaviour) {
    type.Operation("hideNewGameConfirmationDialog", &OrvMainMenu::hideNewGameConfirmationDialog)
        .Operation("exitGame", &OrvMainMenu::exitGame);
}

}  // namespace orvane
