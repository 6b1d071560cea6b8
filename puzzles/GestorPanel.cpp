/*
 * Two paths meet here. Pisando answers a step: it checks the suit, opens the door, marks the level
 * as explored and starts VigilaPuerta, which closes the door later. Panel only reads that
 * progress, from haveSuite and the level loader's flags, and picks the screen's text. haveSuite is
 * loaded in Start and raised by PickSuite, so both paths depend on Start having run.
 */
#include "puzzles/GestorPanel.h"

#include "audio_fx/SoundManager.h"
#include "game_flow/GameGestor.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/services/Localization.h"
#include "platform/ui/TextMesh.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"

#include <string>

using platform::Debug;

namespace {

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

void Hint(const char* term) {
    if (GameGestor* game = GameGestor::Instance()) game->SacaTexto(term);
}

}  // namespace

void GestorPanel::Start() {
    // Read from the store, so a suit picked up before this scene started still counts.
    haveSuite = StoredKeys::haveSuite.ReadInt();
    // A level's player is made by the level core from a template, which cannot name
    // this scene's panel: the panel makes itself known to a player that has none.
    if (orvane::OrviPlayer* player = orvane::OrviPlayer::Instance()) {
        orvane::ControlPlayer* control = player->GetComponent<orvane::ControlPlayer>();
        if (control && !control->mGesPanel) control->mGesPanel = this;
    }
    if (stepPanel == 0 || stepPanel == 3) ShowOnScreen("panel1");
}

void GestorPanel::Pisando() {
    if (busy) return;
    // Set ahead of the suit test, so a refused step brings deaf time too: after a step at 0 s, a
    // touch at 3 s is ignored and one after 5 s is answered.
    busy = true;
    Invoke("QuitaBusy", kBusySeconds);
    if (haveSuite == 0) {
        Hint("panel4");
        return;
    }
    if (haveSuite != 1 || doorSecureOpen) return;
    PlayRelease();
    // The watch loops only while this is set, so it has to be true before the watch starts.
    doorSecureOpen = true;
    StartCoroutine(VigilaPuerta(), "VigilaPuerta");
    if (mDoorSecure) mDoorSecure->SetTrigger("sube");
    Hint("panel5");
    // From here on Panel shows "panel6" instead of "panel3" in a started game.
    if (LoadLevelScript* loader = LoadLevelScript::Instance()) loader->gameExplored = true;
}

// The distance test is strict: at exactly 6 m the door stays up, at 6.1 m it drops. Clearing
// doorSecureOpen ends the loop and lets a later step open the door again. While the door or the
// player is missing, the watch just waits for the next frame.
platform::Routine GestorPanel::VigilaPuerta() {
    while (doorSecureOpen) {
        const orvane::OrviPlayer* player = orvane::OrviPlayer::Instance();
        if (mDoorSecure && player &&
            platform::Vec::Distance(mDoorSecure->transform()->position(), player->transform()->position()) >
                kCloseDistance) {
            Debug::Log("Fase comprobando2");
            mDoorSecure->SetTrigger("baja");
            doorSecureOpen = false;
            PlayRelease();
        }
        co_await platform::NextFrame{};
    }
}

// The suit is tested first, so without it the screen shows "panel4" whatever the progress. With
// the suit but no started game the text stays as it was; a missing loader counts as not started.
void GestorPanel::Panel() {
    const LoadLevelScript* loader = LoadLevelScript::Instance();
    const bool started = loader && loader->gameStarted;
    const bool explored = loader && loader->gameExplored;
    Debug::Log("Have suite" + std::to_string(haveSuite) + ", game star" + TrueFalse(started) + ", explored" +
               TrueFalse(explored));
    if (haveSuite == 0) {
        ShowOnScreen("panel4");
        return;
    }
    // The explored screen is also where the map's fog record is to be saved, once
    // the map manager is in the game.
    if (started) ShowOnScreen(explored ? "panel6" : "panel3");
}

void GestorPanel::PickSuite() {
    // The field serves this panel at once; the stored value serves the next Start.
    haveSuite = 1;
    StoredKeys::haveSuite.Write(1);
}

void GestorPanel::ActivaMoqueta() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PistaFondo(1);
    const orvane::OrviPlayer* player = orvane::OrviPlayer::Instance();
    if (orvane::Salud* meters = player ? player->GetComponent<orvane::Salud>() : nullptr)
        meters->ActivaMadness();
}

void GestorPanel::ActivaLobby() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PistaFondo(0);
}

void GestorPanel::ShowOnScreen(const char* term) {
    if (panelTxt) panelTxt->text = platform::Localization::Translate(term);
}

// The sound is placed at the door, so without a door there is nothing to play it from.
void GestorPanel::PlayRelease() {
    if (!mDoorSecure) return;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->SoundSonido3D("Pressure_Release", mDoorSecure->gameObject());
}

// CheckCierre stays registered although it does nothing, because levels bind to it.
VELMOOR_COMPONENT(GestorPanel, platform::Behaviour) {
    type.Field("panelTxt", &GestorPanel::panelTxt)
        .Field("stepPanel", &GestorPanel::stepPanel)
        .Field("haveSuite", &GestorPanel::haveSuite)
        .Field("mDoorSecure", &GestorPanel::mDoorSecure)
        .Field("doorSecureOpen", &GestorPanel::doorSecureOpen)
        .Field("busy", &GestorPanel::busy)
        .Operation("Pisando", &GestorPanel::Pisando)
        .Operation("Panel", &GestorPanel::Panel)
        .Operation("PickSuite", &GestorPanel::PickSuite)
        .Operation("ActivaMoqueta", &GestorPanel::ActivaMoqueta)
        .Operation("ActivaLobby", &GestorPanel::ActivaLobby)
        .Operation("CheckCierre", &GestorPanel::CheckCierre)
        .Operation("QuitaBusy", &GestorPanel::QuitaBusy);
}
