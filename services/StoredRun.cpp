/*
 * Decides on Start whether the menu stays up and which button is selected, then carries out the
 * button presses. CanContinue is asked again at each of these steps instead of being remembered,
 * so the answer follows the loader and the stored keys of that moment. A new game goes through
 * StartNewGame, directly or by way of the panel, and the event's listeners do the rest.
 */
#include "services/StoredRun.h"

#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "ui/OrvMenuButton.h"

namespace {

// One existing key is enough; the value it holds is not looked at.
bool AnyLevelFinished() {
    for (const StoredKey* finished :
         {&StoredKeys::Level1, &StoredKeys::Level37, &StoredKeys::Level188, &StoredKeys::Level277})
        if (finished->Exists()) return true;
    return false;
}

}  // namespace

bool StoredRun::CanContinue() {
    return LoadLevelScript::Instance() && AnyLevelFinished();
}

void StoredRun::Start() {
    // A visit of the main area within a run (back from a level, continued, the good
    // ending) opens straight into play: the menu stays off, back-key quitting and all.
    if (const LoadLevelScript* loader = LoadLevelScript::Instance(); loader && loader->gameStarted) {
        gameObject()->SetActive(false);
        return;
    }
    const bool canContinue = CanContinue();
    if (continueButton) continueButton->setButtonInteractionState(canContinue);
    if (orvane::OrvMenuButton* first = canContinue ? continueButton.get() : newGameButton.get())
        first->Select();
}

void StoredRun::NewGame() {
    // With no panel to ask through, the new game starts even over stored progress.
    if (!CanContinue() || !confirmationPanel) {
        StartNewGame();
        return;
    }
    confirmationPanel->SetActive(true);
    if (auto* first = confirmationPanel->GetComponentInChildren<orvane::OrvMenuButton>()) first->Select();
}

void StoredRun::StartNewGame() {
    if (confirmationPanel) confirmationPanel->SetActive(false);
    startNewGame.Invoke();
}

void StoredRun::Continue() {
    // Passing this check also means the loader is not null below.
    if (!CanContinue()) return;
    LoadLevelScript* loader = LoadLevelScript::Instance();
    // Set before the load, because Start reads this flag to keep the menu off.
    loader->gameStarted = true;
    loader->toTheHub = true;
    loader->LoadMainMenu("Nivel0");
}

VELMOOR_COMPONENT(StoredRun, platform::Behaviour) {
    type.Field("continueButton", &StoredRun::continueButton)
        .Field("newGameButton", &StoredRun::newGameButton)
        .Field("confirmationPanel", &StoredRun::confirmationPanel)
        .Field("startNewGame", &StoredRun::startNewGame)
        .Operation("NewGame", &StoredRun::NewGame)
        .Operation("StartNewGame", &StoredRun::StartNewGame)
        .Operation("Continue", &StoredRun::Continue);
}
