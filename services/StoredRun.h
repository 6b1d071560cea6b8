#pragma once
// The main menu's new game and continue, decided from what the preference store
// keeps between runs. Finished levels are the only progress that outlives a run
// (carried milk, batteries and the suit are erased when the game starts), so:
// - there is something to continue once a level is stored as finished, and
//   continuing opens the main area in the hub, where their doors stand open, as a
//   return from a level does (through the loading screen);
// - a new game over such progress first asks (the confirmation panel), since the
//   player would start again in the first room behind the intro.
// Without the level loader (a run started on this scene) nothing can be continued.
// The menu opens with continue selected when it is usable, else new game, so the
// keys can move from there; the confirmation panel opens on its first button.
// Within a started run the main area opens into play, and the menu switches itself
// off (after the settings page beside it has applied the stored settings).

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
}

namespace orvane {
class OrvMenuButton;
}

class StoredRun : public platform::Behaviour {
public:
    platform::Ref<orvane::OrvMenuButton> continueButton;  // enabled only with something to continue
    platform::Ref<orvane::OrvMenuButton> newGameButton;
    platform::Ref<platform::GameObject> confirmationPanel;
    platform::EventList startNewGame;  // what a new game does: hide the menu, play the intro

    // A level is stored as finished and the loader can take the player there.
    static bool CanContinue();

    // The new-game button: asks first when there is progress, else starts.
    void NewGame();
    // The confirmation panel's yes.
    void StartNewGame();
    void Continue();

    void Start() override;
};
