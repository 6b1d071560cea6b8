/*
 * Turns what happens in a level into ordered changes of screen, controls and camera. Methods such
 * as prevCinematica, MuertoQuitaControl and GameOver take the touch canvas and the player's
 * movement away; AfterInicio, SigueVideo, DaControl and FinCutScene give them back to different
 * degrees. Nearly everything acts through the HUD, overlay and camera references that
 * CogeReferences collects, and a step whose reference is null is skipped without a message. A
 * death runs from Muerto to the continue window, then either through ContinuaVida into the
 * StartParty routine or through NoQuiereVideo into GameOver. Delayed steps are coroutines started
 * under a name, which lets ShowHint cancel its own timer.
 */
#include "game_flow/GameGestor.h"

#include "ai/GestorIA.h"
#include "audio_fx/DisableBeam.h"
#include "audio_fx/SoundManager.h"
#include "game_flow/BandasCine.h"
#include "game_flow/GestorCutScn.h"
#include "game_flow/GestorMapa.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/MenuHUD.h"
#include "game_flow/OrvCore.h"
#include "game_flow/PlayerStart.h"
#include "game_flow/StoredKeys.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "services/InstanceADS.h"
#include "ui/OrvHud.h"
#include "ui/UIEffects.h"

#include <string>

using orvane::InteractionManagerScript;
using platform::Debug;
using platform::WaitForSeconds;

// Null until the first Awake and again once that object is destroyed, so a caller has to test what
// Instance() returns.
GameGestor* GameGestor::instance = nullptr;

namespace {

constexpr float kHintSeconds = 8.2f;
constexpr float kSkipDelay = 5.1f;
// Applies when porRuido is set: FinCutScene then starts ResetRuido instead of switching the touch
// canvas on at once.
constexpr float kNoiseControlsDelay = 3.0f;
// Sorting orders of the overlay's canvas: in play, behind a game-over window, and
// above everything while a video window shows.
constexpr int kOverlayOrder = 10;
constexpr int kGameOverOrder = 20;
constexpr int kVideoOrder = 200;

// Pairs an ending kind with the localization key of its closing text. GameOver searches the table
// by kind and does not index it, because the kinds jump from 2 to 7.
struct Ending {
    int32_t kind;
    const char* term;
};
constexpr Ending kEndings[] = {
    {GameGestor::TIPO_BAD_ENTITY, "BadEntity"},
    {GameGestor::TIPO_BAD_EXPLORER, "BadExplorer"},
    {GameGestor::TIPO_BAD_MADNESS, "BadMadness"},
    {GameGestor::TIPO_GOD_EXPLORER, "GodExplorer"},
};

InteractionManagerScript* Interaction() {
    return InteractionManagerScript::Instance();
}

void Show(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class C>
void Show(const platform::Ref<C>& component, bool shown) {
    // Acts on the component's whole object, so hiding a button this way hides everything that
    // object carries.
    if (component) component->gameObject()->SetActive(shown);
}

// Turns one component on or off and leaves its object active, unlike Show. The canvases go through
// here, so taking the touch controls off the screen does not deactivate the HUD object itself.
void Switch(platform::Behaviour* behaviour, bool enabled) {
    if (behaviour) behaviour->SetEnabled(enabled);
}

// The player is on layer 0 from his death until play resumes, so the entities lose him.
void SetPlayerLayer(int layer) {
    if (orvane::OrviPlayer* player = orvane::OrviPlayer::Instance()) player->gameObject()->SetLayer(layer);
}

}  // namespace

// ---- Lifecycle ----

void GameGestor::Awake() {
    // A second controller destroys itself and returns before the lines below, so it neither
    // replaces the registered one nor reads and resets the stored difficulty.
    if (instance && instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    // The difficulty is chosen for one level only.
    facil = StoredKeys::Dificil.ReadInt();
    // Reading comes before this reset: with 2 stored, facil becomes 2 and the store goes back to
    // 0, so the next level gets 0 unless a new choice is written in between.
    StoredKeys::Dificil.Write(0);
}

void GameGestor::Start() {
    platform::Application::SetTargetFrameRate(60);
    suenaGamePlay = false;
}

void GameGestor::OnDestroy() {
    // The test matters for a duplicate that Awake rejected: its destruction must not unregister
    // the controller still in use.
    if (instance == this) instance = nullptr;
}

// ---- Helpers ----

orvane::UIEffects* GameGestor::Overlay() const {
    // Null both when there is no MenuHUD and when its panel is unset; the flashes and fades test
    // the result and then do nothing.
    return myMenu ? myMenu->FadeBackBlack.get() : nullptr;
}

void GameGestor::SetLook(bool canLook) {
    if (mCamCtrl) mCamCtrl->canLook = canLook;
}

// Works on the camera controller's camPickup alone; the main view is untouched. It is off during
// deaths and cinematics and on again when play resumes.
void GameGestor::SetPickupCamera(bool on) {
    if (mCamCtrl) Switch(mCamCtrl->camPickup.get(), on);
}

void GameGestor::SetSkipButton(bool shown) {
    if (myMenu) Show(myMenu->botonSkip, shown);
}

void GameGestor::SetOverlayOrder(int order) {
    if (CVMenu) CVMenu->sortingOrder = order;
}

// ---- Control hand-over ----

void GameGestor::CogeReferences() {
    myHUD = orvane::OrvHud::Instance();
    CVControles = myHUD ? myHUD->GetComponent<platform::Canvas>() : nullptr;
    myMenu = MenuHUD::Instance();
    CVMenu = myMenu ? myMenu->GetComponent<platform::Canvas>() : nullptr;
    mCamCtrl = orvane::CamController::Instance();
    Switch(CVMenu.get(), true);
}

void GameGestor::CVControlMenu(bool activado) {
    Switch(CVControles.get(), activado);
}

// Hides the touch canvas and puts the interaction manager in cutscene mode. It leaves enCinematica
// alone, so a caller that needs the flag sets it, as prevCinematica and MuertoQuitaControl do.
void GameGestor::NoMiraNoMueve() {
    CVControlMenu(false);
    if (InteractionManagerScript* im = Interaction()) im->BeginCutscene(true);
}

// The first step of a death. The player changes layer before anything else, and the object he
// holds is dropped at the end; AfterInicio later undoes the layer, the flag and the pickup camera.
void GameGestor::MuertoQuitaControl() {
    SetPlayerLayer(InteractionManagerScript::kPlayerHiddenLayer);
    enCinematica = true;
    SetPickupCamera(false);
    LimpiaPistas();
    NoMiraNoMueve();
    platform::RenderSettings::SetFog(false);
    if (InteractionManagerScript* im = Interaction()) im->DropHeldObject();
}

// The lighter form of MuertoQuitaControl: it clears the hint and blocks the controls, but keeps
// the player's layer, the fog, the held object and enCinematica as they are.
void GameGestor::SecuenDead() {
    LimpiaPistas();
    NoMiraNoMueve();
}

// Gives back movement and looking without touching enCinematica or the touch canvas, so it does
// not replace AfterInicio after a death.
void GameGestor::DaControl() {
    if (InteractionManagerScript* im = Interaction()) im->EndCutscene(false);
    // Runs before looking is allowed again, so the controller has taken over the camera's present
    // rotation by the time the player can turn it.
    if (mCamCtrl) mCamCtrl->UpdateCameraToCurrentRotation();
    SetLook(true);
}

// The full return to play and the last step of StartParty. Whatever a death or cinematic switched
// off has to be switched on here, or it stays off after a restart. The exception is the fog, which
// is not turned on again here.
void GameGestor::AfterInicio() {
    enCinematica = false;
    secuRestart = false;
    Switch(mCamCtrl.get(), true);
    Switch(CVControles.get(), true);
    SetPickupCamera(true);
    SetLook(true);
    SetSkipButton(false);
    if (InteractionManagerScript* im = Interaction()) im->EndCutscene(false);
    ClearCutscenePlayed();
    CVControlMenu(true);
    Switch(CVMenu.get(), true);
    // Comes last, so the entities can find the player again only once his camera and controls are
    // back.
    SetPlayerLayer(InteractionManagerScript::kPlayerVisibleLayer);
}

// Resumes play without a restart. Unlike AfterInicio it fades the overlay out itself, passes true
// to EndCutscene, and leaves the player's layer, secuRestart and the cutscene's played flag
// unchanged.
void GameGestor::SigueVideo() {
    Switch(CVControles.get(), true);
    QuitaFade();
    enCinematica = false;
    Debug::Log("continue camara ");
    SetPickupCamera(true);
    SetSkipButton(false);
    if (InteractionManagerScript* im = Interaction()) im->EndCutscene(true);
    SetLook(true);
    CVControlMenu(true);
    Switch(CVMenu.get(), true);
}

void GameGestor::MenuBotonesRemove() {
    if (myMenu) Show(myMenu->LoreWin.get(), false);
    CVControlMenu(true);
}

// ---- Cinematics ----

void GameGestor::prevCinematica() {
    enCinematica = true;
    platform::RenderSettings::SetFog(false);
    if (InteractionManagerScript* im = Interaction()) im->BeginCutscene(true);
    SetPickupCamera(false);
    LimpiaPistas();
    NoMiraNoMueve();
}

// Only while no entity has the player in sight; a level without an enemy director
// counts as seen, as it does for hiding.
void GameGestor::IniciCutScn() {
    const GestorIA* director = GestorIA::Instance();
    // Returning here leaves the controls, the bars and the camera untouched, so the caller gets no
    // sign that the shot was refused.
    if (!director || !director->mePuedoEsconde) return;
    Switch(CVControles.get(), false);
    if (myLetterBoxCanvas) myLetterBoxCanvas->moveInLetterBox();
    if (InteractionManagerScript* im = Interaction()) im->BeginCutscene(false);
    SetLook(false);
}

void GameGestor::FinCutScene() {
    // Cleared before the sigueCutScene test, so the cutscene counts as not played even when
    // control is not handed back.
    ClearCutscenePlayed();
    if (!sigueCutScene) return;
    // With porRuido set, movement and looking still return now through the lines below; the touch
    // canvas alone waits the 3 seconds.
    if (porRuido)
        StartCoroutine(ResetRuido(), "ResetRuido");
    else
        CVControlMenu(true);
    if (InteractionManagerScript* im = Interaction()) im->EndCutscene(false);
    if (myLetterBoxCanvas) myLetterBoxCanvas->moveOutLetterBox();
    if (miroDireccion && mCamCtrl) mCamCtrl->UpdateCameraToCurrentRotation();
    SetLook(true);
}

void GameGestor::ClearCutscenePlayed() {
    if (cutScMapa) cutScMapa->cutsceneHasPlayed = false;
}

// Drops what the interaction manager holds even when there is no camera controller. With no target
// to look at, the view is still locked, just not turned.
void GameGestor::prevJumpScare(platform::Transform* mirada) {
    if (InteractionManagerScript* im = Interaction()) im->DropMuerto();
    if (!mCamCtrl) return;
    // A very small near plane keeps a face right in front of the camera from being cut away;
    // geometry nearer than this distance is not drawn.
    if (mCamCtrl->mCamera) mCamCtrl->mCamera->nearClipPlane = 0.01f;
    mCamCtrl->canLook = false;
    if (mirada) mCamCtrl->LookAtPosition(mCamCtrl->transform(), mirada->position());
}

platform::Routine GameGestor::activaSkipe() {
    co_await WaitForSeconds{kSkipDelay};
    // The skip button belongs to the overlay, so its canvas must be on or the button would be
    // active yet invisible.
    Switch(CVMenu.get(), true);
    SetSkipButton(true);
}

// Removes the button and nothing more. Ending the intro is the work of GestorCasa::OnFinishIntro,
// which listens to the same button.
void GameGestor::SaltarCinema() {
    SetSkipButton(false);
}

platform::Routine GameGestor::ResetRuido() {
    co_await WaitForSeconds{kNoiseControlsDelay};
    CVControlMenu(true);
}

// ---- Hints and flashes ----

void GameGestor::SacaTexto(const std::string& cual) {
    ShowHint(platform::Localization::Translate(cual));
}

void GameGestor::SacaTextoLimpio(const std::string& cual) {
    ShowHint(cual);
}

// Each hint stays its full time from its own start, whatever was showing before.
void GameGestor::ShowHint(const std::string& text) {
    // Without this stop an older timer would cut the new hint short. With hints at 0 s and 5 s,
    // the first timer would clear the line at 8.2 s, 3.2 s into the second hint; stopped and
    // restarted, it clears at 13.2 s.
    StopCoroutine("QuitaTexto");
    if (myMenu) {
        Show(myMenu->pistasFondo, true);
        if (myMenu->pistas) myMenu->pistas->text = text;
    }
    StartCoroutine(QuitaTexto(), "QuitaTexto");
}

platform::Routine GameGestor::QuitaTexto() {
    co_await WaitForSeconds{kHintSeconds};
    LimpiaPistas();
}

// Does not stop the hint timer. A timer still pending later clears a line that is already empty,
// and a new hint stops it before writing, so neither case loses text.
void GameGestor::LimpiaPistas() {
    if (!myMenu) return;
    Show(myMenu->pistasFondo, false);
    if (myMenu->pistas) myMenu->pistas->text.clear();
}

void GameGestor::FastRedFlash() {
    if (orvane::UIEffects* overlay = Overlay()) overlay->FadeRed(platform::Color(1, 0, 0, 1), 0.85f);
}

void GameGestor::FasGreenFlash() {
    if (orvane::UIEffects* overlay = Overlay()) overlay->FadeRed(platform::Color(0, 1, 0, 1), 0.15f);
}

void GameGestor::HazFade() {
    if (orvane::UIEffects* overlay = Overlay()) overlay->DoFadeIn();
}

void GameGestor::QuitaFade() {
    if (orvane::UIEffects* overlay = Overlay()) overlay->DoFadeOut();
}

void GameGestor::HaceRuido() {}

// ---- Death, continue and endings ----

void GameGestor::Muerto(int32_t tipo) {
    // Stored before the window opens, because NoQuiereVideo reads it later. Muerto(2) followed by
    // giving up leads to GameOver(2) and the BadMadness text.
    tipoMuerte = tipo;
    ASkContinue();
    Debug::Log("Ofrece revive");
}

void GameGestor::ASkContinue() {
    Debug::Log("+Pregunto Continue");
    if (myMenu) Show(myMenu->wdContinue.get(), true);
}

// Continues after a death: the restart routine runs for timeFade seconds while the window closes
// and the meters are refilled. Without a player or his Salud the restart still goes ahead, only
// without the refill.
void GameGestor::ContinuaVida() {
    StartCoroutine(StartParty(), "StartParty");
    if (myMenu) Show(myMenu->wdContinue.get(), false);
    if (orvane::OrviPlayer* player = orvane::OrviPlayer::Instance())
        if (auto* salud = player->GetComponent<orvane::Salud>()) salud->SecureRellena();
    if (mCamCtrl) mCamCtrl->AfterJump();
}

// Giving up ends the run in the ending of the death that offered the continue; the
// game-over window's button then goes back to the main menu, erasing the run.
void GameGestor::NoQuiereVideo() {
    if (myMenu) Show(myMenu->wdContinue.get(), false);
    GameOver(tipoMuerte);
}

// Passes the wish to the level controller and leaves the continue window open; ContinuaVida is
// what closes it.
void GameGestor::SiQuiereVideo() {
    if (mGesCasa) mGesCasa->ReturnVideo();
    Debug::Log("+Quiso y que paso? Continue");
}

void GameGestor::Comenzamos() {
    StartCoroutine(StartParty(), "StartParty");
}

// The restart shared by Comenzamos and ContinuaVida. The reload happens before the wait, so the
// player is moved at the start of the pause and not in view at its end.
platform::Routine GameGestor::StartParty() {
    if (orvane::OrvCore* core = orvane::OrvCore::Instance()) core->Reload();
    co_await WaitForSeconds{timeFade};
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->puedoCambiarAudio = true;
        sound->CambioAudio(false);
    }
    // The enemies restart before AfterInicio puts the player back on the visible layer.
    if (GestorIA* director = GestorIA::Instance()) director->ActivaEstados();
    QuitaFade();
    AfterInicio();
}

// With the default timeFade of 4.5, play resumes about 7.5 seconds after this starts: 2 before the
// fade, 1 for the screen to darken, then 4.5 inside StartParty.
platform::Routine GameGestor::RestarThus() {
    co_await WaitForSeconds{2.0f};
    Debug::Log("restart ruido");
    HazFade();
    co_await WaitForSeconds{1.0f};
    // Cleared before the new start, so a cutscene that ends after it returns the touch canvas at
    // once.
    porRuido = false;
    // The start point goes to checkpoint 1, so the restart's reload, which puts the
    // player at the start point, puts him there.
    orvane::OrvCore* core = orvane::OrvCore::Instance();
    if (core && core->puntoIni) core->puntoIni->MueveCheck(1);
    Comenzamos();
}

// Shared by bad and good endings: NoQuiereVideo passes the kind of the last death and GoodEnding
// passes 7. The player is left without controls, and nothing in here schedules their return.
void GameGestor::GameOver(int32_t tipo) {
    Debug::Log("GameOver");
    SetSkipButton(false);
    if (myMenu) {
        Show(myMenu->wdGameOver.get(), true);
        // Any other kind keeps whatever the ending text said before.
        for (const Ending& ending : kEndings)
            if (ending.kind == tipo && myMenu->msgFinal)
                myMenu->msgFinal->text = platform::Localization::Translate(ending.term);
    }
    // At 20 the overlay is above its in-play order of 10 and still below the 200 used for video
    // windows.
    SetOverlayOrder(kGameOverOrder);
    // Holds the screen black behind the window.
    if (orvane::UIEffects* overlay = Overlay()) overlay->DoCustomFade(1.0f, 1.0f, 0.1f, false);
    LimpiaPistas();
    NoMiraNoMueve();
}

void GameGestor::GoodEnding() {
    GameOver(TIPO_GOD_EXPLORER);
}

// Shows gameOverTotal, a different window from the one GameOver opens, and sets no ending text.
void GameGestor::BadEnding() {
    HazFade();
    if (myMenu) Show(myMenu->gameOverTotal.get(), true);
}

void GameGestor::LanzaBadEnding() {
    if (mGesCasa) mGesCasa->BadEnding();
}

// Adds the menu and rate buttons to the game-over window. It opens the window too, so it works
// whether or not GameOver ran before, but the ending text is GameOver's to set.
void GameGestor::ActGameOver() {
    Debug::Log("Y aqui botones y gracias");
    if (!myMenu) return;
    Show(myMenu->wdGameOver.get(), true);
    Show(myMenu->botonAMenu, true);
    Show(myMenu->botonRate, true);
}

void GameGestor::ToMenu() {
    if (LoadLevelScript* loader = LoadLevelScript::Instance()) loader->LoadMainMenu("MainMenu");
}

// ---- Other ----

void GameGestor::PauseGame() {
    platform::Time::SetTimeScale(0.0f);
}

void GameGestor::ResumeGame() {
    platform::Time::SetTimeScale(1.0f);
}

void GameGestor::AskPowerUp() {
    Show(AskPower.get(), true);
}

// Offer 0 is the double flashlight time, offer 1 the faster run; the rewards service
// ticks the row it grants.
void GameGestor::PowerUpClaim(int32_t tipo) {
    Debug::Log("dam power " + std::to_string(tipo));
    InstanceADS* ads = InstanceADS::Instance();
    if (!ads) return;
    if (tipo == 0) ads->PideVideoRew(InstanceADS::kRewardDoubleFlashlight);
    if (tipo == 1) ads->PideVideoRew(InstanceADS::kRewardFasterRun);
}

void GameGestor::ActivaVntVideo() {
    SetOverlayOrder(kVideoOrder);
}

void GameGestor::QuitaVideos() {
    // Returns to the in-play order, 10, whatever the order was before the video window opened.
    SetOverlayOrder(kOverlayOrder);
    if (myMenu) Show(myMenu->btnVideo, true);
}

void GameGestor::GestorLuces(bool estado) {
    if (mBeam) mBeam->EstadoCosas(estado);
}

void GameGestor::QuitaRate() {
    Debug::Log("NoRate");
    QuitaFade();
}

void GameGestor::Rateanos() {
    if (!storePage.empty()) platform::Application::OpenURL(storePage);
}

void GameGestor::ExitApp() {
    platform::Application::Quit();
}

// Registers members under text names. The compiler does not compare a string with its member, so
// after a rename the two can differ without an error, and whatever uses the old text has to change
// too.
VELMOOR_COMPONENT(GameGestor, platform::Behaviour) {
    type.Field("timeFade", &GameGestor::timeFade)
        .Field("facil", &GameGestor::facil)
        .Field("mCamCtrl", &GameGestor::mCamCtrl)
        .Field("Reset", &GameGestor::Reset)
        .Field("puedoCambiarAudio", &GameGestor::puedoCambiarAudio)
        .Field("suenaGamePlay", &GameGestor::suenaGamePlay)
        .Field("nivel", &GameGestor::nivel)
        .Field("myHUD", &GameGestor::myHUD)
        .Field("myMenu", &GameGestor::myMenu)
        .Field("CVControles", &GameGestor::CVControles)
        .Field("CVMenu", &GameGestor::CVMenu)
        .Field("vidas", &GameGestor::vidas)
        .Field("mostrarCursor", &GameGestor::mostrarCursor)
        .Field("enCinematica", &GameGestor::enCinematica)
        .Field("cutScMapa", &GameGestor::cutScMapa)
        .Field("mGesCasa", &GameGestor::mGesCasa)
        .Field("AskPower", &GameGestor::AskPower)
        .Field("icon1", &GameGestor::icon1)
        .Field("check1", &GameGestor::check1)
        .Field("btnpower1", &GameGestor::btnpower1)
        .Field("icon2", &GameGestor::icon2)
        .Field("check2", &GameGestor::check2)
        .Field("btnpower2", &GameGestor::btnpower2)
        .Field("havFog", &GameGestor::havFog)
        .Field("darkColor", &GameGestor::darkColor)
        .Field("mBeam", &GameGestor::mBeam)
        .Field("secuRestart", &GameGestor::secuRestart)
        .Field("porRuido", &GameGestor::porRuido)
        .Field("myLetterBoxCanvas", &GameGestor::myLetterBoxCanvas)
        .Field("sigueCutScene", &GameGestor::sigueCutScene)
        .Field("miroDireccion", &GameGestor::miroDireccion)
        .Field("tipoMuerte", &GameGestor::tipoMuerte)
        .Field("storePage", &GameGestor::storePage)
        .Operation("CogeReferences", &GameGestor::CogeReferences)
        .Operation("CVControlMenu", &GameGestor::CVControlMenu)
        .Operation("NoMiraNoMueve", &GameGestor::NoMiraNoMueve)
        .Operation("MuertoQuitaControl", &GameGestor::MuertoQuitaControl)
        .Operation("SecuenDead", &GameGestor::SecuenDead)
        .Operation("DaControl", &GameGestor::DaControl)
        .Operation("AfterInicio", &GameGestor::AfterInicio)
        .Operation("SigueVideo", &GameGestor::SigueVideo)
        .Operation("MenuBotonesRemove", &GameGestor::MenuBotonesRemove)
        .Operation("prevCinematica", &GameGestor::prevCinematica)
        .Operation("IniciCutScn", &GameGestor::IniciCutScn)
        .Operation("FinCutScene", &GameGestor::FinCutScene)
        .Operation("prevJumpScare", &GameGestor::prevJumpScare)
        .Operation("activaSkipe", &GameGestor::activaSkipe)
        .Operation("SaltarCinema", &GameGestor::SaltarCinema)
        .Operation("SacaTexto", &GameGestor::SacaTexto)
        .Operation("SacaTextoLimpio", &GameGestor::SacaTextoLimpio)
        .Operation("LimpiaPistas", &GameGestor::LimpiaPistas)
        .Operation("FastRedFlash", &GameGestor::FastRedFlash)
        .Operation("FasGreenFlash", &GameGestor::FasGreenFlash)
        .Operation("HazFade", &GameGestor::HazFade)
        .Operation("QuitaFade", &GameGestor::QuitaFade)
        .Operation("HaceRuido", &GameGestor::HaceRuido)
        .Operation("Muerto", &GameGestor::Muerto)
        .Operation("ASkContinue", &GameGestor::ASkContinue)
        .Operation("ContinuaVida", &GameGestor::ContinuaVida)
        .Operation("NoQuiereVideo", &GameGestor::NoQuiereVideo)
        .Operation("SiQuiereVideo", &GameGestor::SiQuiereVideo)
        .Operation("Comenzamos", &GameGestor::Comenzamos)
        .Operation("RestarThus", &GameGestor::RestarThus)
        .Operation("GameOver", &GameGestor::GameOver)
        .Operation("GoodEnding", &GameGestor::GoodEnding)
        .Operation("BadEnding", &GameGestor::BadEnding)
        .Operation("LanzaBadEnding", &GameGestor::LanzaBadEnding)
        .Operation("ActGameOver", &GameGestor::ActGameOver)
        .Operation("ToMenu", &GameGestor::ToMenu)
        .Operation("PauseGame", &GameGestor::PauseGame)
        .Operation("ResumeGame", &GameGestor::ResumeGame)
        .Operation("AskPowerUp", &GameGestor::AskPowerUp)
        .Operation("PowerUpClaim", &GameGestor::PowerUpClaim)
        .Operation("ActivaVntVideo", &GameGestor::ActivaVntVideo)
        .Operation("QuitaVideos", &GameGestor::QuitaVideos)
        .Operation("GestorLuces", &GameGestor::GestorLuces)
        .Operation("QuitaRate", &GameGestor::QuitaRate)
        .Operation("Rateanos", &GameGestor::Rateanos)
        .Operation("ExitApp", &GameGestor::ExitApp);
}
