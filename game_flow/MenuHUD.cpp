/*
 * Passes the overlay's button presses on to the objects that act on them: the level loader for the
 * menu, the rewards service for a continue and the game controller for a refusal. Targets are
 * fetched through their singletons at the moment of the call, so a press does nothing while its
 * target is absent. The counter panel is the one part animated here, with a coroutine for its
 * delayed fade-out. Nothing here keeps the object across scene loads, so OnDestroy frees the
 * singleton for the next scene's overlay.
 */
#include "game_flow/MenuHUD.h"

#include "game_flow/GameGestor.h"
#include "game_flow/LoadLevelScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/InstanceADS.h"
#include "ui/UIEffects.h"

MenuHUD* MenuHUD::instance = nullptr;

namespace {
constexpr float kCounterSeconds = 4.0f;
}

void MenuHUD::Awake() {
    // The overlay already registered stays in charge; the newcomer returns before it can replace
    // the pointer.
    if (instance && instance != this) {
        platform::Debug::LogWarning(" deleting second one (called '" + objectName() + "').");
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
}

void MenuHUD::Start() {
    initialized = true;
}

void MenuHUD::OnDestroy() {
    // A rejected duplicate also passes through here and must leave the surviving overlay
    // registered.
    if (instance == this) instance = nullptr;
}

void MenuHUD::ToMenu() {
    // "MainMenu" is no scene name: the loader recognizes it and turns to its own LoadMenu, which
    // erases the run's progress.
    if (LoadLevelScript* loader = LoadLevelScript::Instance()) loader->LoadMainMenu("MainMenu");
}

void MenuHUD::Damelos() {
    if (contador) contador->DoFadeIn();
}

void MenuHUD::Restalos() {
    // Checked first so that no coroutine is started for a missing panel.
    if (!contador) return;
    contador->DoFadeIn();
    StartCoroutine(Quitacontador(), "Quitacontador");
}

platform::Routine MenuHUD::Quitacontador() {
    co_await platform::WaitForSeconds{kCounterSeconds};
    // Checked again because the panel may have been destroyed during the wait.
    if (contador) contador->DoFadeOut();
}

// The continue is a reward, granted within the call.
void MenuHUD::SiContinua() {
    platform::Debug::Log("Si que continua");
    if (InstanceADS* ads = InstanceADS::Instance()) ads->PideVideoRew(InstanceADS::kRewardContinue);
}

void MenuHUD::NoContinua() {
    if (GameGestor* game = GameGestor::Instance()) game->NoQuiereVideo();
}

void MenuHUD::LoadMenu() {
    // The loader's LoadMenu loads the scene directly and does not reset the time scale, so a
    // paused game would reach the menu still stopped.
    platform::Time::SetTimeScale(1.0f);
    if (LoadLevelScript* loader = LoadLevelScript::Instance()) loader->LoadMenu();
}

// The level core calls this right after making the overlay, so the flag is set without waiting for
// Start.
void MenuHUD::Inicializa() {
    initialized = true;
}

VELMOOR_COMPONENT(MenuHUD, platform::Behaviour) {
    type.Field("botonSkip", &MenuHUD::botonSkip)
        .Field("botonAMenu", &MenuHUD::botonAMenu)
        .Field("botonRate", &MenuHUD::botonRate)
        .Field("btnVideo", &MenuHUD::btnVideo)
        .Field("pistas", &MenuHUD::pistas)
        .Field("pistasFondo", &MenuHUD::pistasFondo)
        .Field("FadeBackBlack", &MenuHUD::FadeBackBlack)
        .Field("wdContinue", &MenuHUD::wdContinue)
        .Field("wdGameOver", &MenuHUD::wdGameOver)
        .Field("msgFinal", &MenuHUD::msgFinal)
        .Field("LoreWin", &MenuHUD::LoreWin)
        .Field("contador", &MenuHUD::contador)
        .Field("gameOverTotal", &MenuHUD::gameOverTotal)
        .Field("initialized", &MenuHUD::initialized)
        .Field("closeWindow", &MenuHUD::closeWindow)
        .Field("btnChVide", &MenuHUD::btnChVide)
        .Field("btnChCoin", &MenuHUD::btnChCoin)
        .Field("fraseCheck", &MenuHUD::fraseCheck)
        .Field("loretxt", &MenuHUD::loretxt)
        .Field("Titleloretxt", &MenuHUD::Titleloretxt)
        .Field("goTimer", &MenuHUD::goTimer)
        .Field("goMsgFin", &MenuHUD::goMsgFin)
        .Field("goCopa", &MenuHUD::goCopa)
        .Field("goGema", &MenuHUD::goGema)
        .Field("monedas", &MenuHUD::monedas)
        .Field("aCoinda", &MenuHUD::aCoinda)
        .Field("wdGameOverG", &MenuHUD::wdGameOverG)
        .Field("mAnim", &MenuHUD::mAnim)
        .Field("howCoin", &MenuHUD::howCoin)
        .Field("contTex", &MenuHUD::contTex)
        .Field("videosVistos", &MenuHUD::videosVistos)
        .Field("videosOk", &MenuHUD::videosOk)
        .Operation("ToMenu", &MenuHUD::ToMenu)
        .Operation("Damelos", &MenuHUD::Damelos)
        .Operation("Restalos", &MenuHUD::Restalos)
        .Operation("SiContinua", &MenuHUD::SiContinua)
        .Operation("NoContinua", &MenuHUD::NoContinua)
        .Operation("LoadMenu", &MenuHUD::LoadMenu)
        .Operation("Inicializa", &MenuHUD::Inicializa);
}
