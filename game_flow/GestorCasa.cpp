/*
 * Runs a level from its opening to its exit, for the main area as well as for the numbered levels.
 * InicioCasa works out the level number, picks the exit door, wires the skip and guide-path
 * buttons, and either starts play or lets OpenMainArea choose between resuming, the good ending
 * and the menu. Play starts in ComienzaCasa, which hands over to GameGestor::Comenzamos. Leaving
 * goes through Leave, and the flags that BackToHub and BackToVelmoor set on the loader beforehand
 * are what OpenMainArea reads in the next scene. Timed steps are scheduled by name with Invoke.
 */
#include "game_flow/GestorCasa.h"

#include "ai/GestorIA.h"
#include "audio_fx/SoundManager.h"
#include "game_flow/GameGestor.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/MenuHUD.h"
#include "game_flow/OrvCore.h"
#include "game_flow/StoredKeys.h"
#include "input/TouchActions.h"
#include "platform/cinema/CutsceneCameraSwitch.h"
#include "platform/cinema/PlayableDirector.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/services/Analytics.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "services/CollectableSpawner.h"
#include "services/InstanceADS.h"
#include "ui/OrvHud.h"
#include "ui/UIEffects.h"

#include <cstdio>
#include <string>

using platform::Debug;
using platform::Ref;

namespace {

// Also the boundary for the numbered levels: InicioCasa starts play directly for numbers above it.
constexpr int32_t kMainArea = 0;
constexpr int32_t kFirstLevel = 1;  // its exit is fixed: the first of salidas
// The analytics event of a level, with the level number and the seconds played.
constexpr std::string_view kLevelEvent = "Velmoor Lv";
// The level number the main area reports to analytics.
constexpr int kMainAreaEventLevel = 99;
// Below this opacity the overlay counts as clear already.
constexpr float kDarkOverlay = 0.1f;
// A cinematic's camera track, bound to the camera of the cutscene switch when the
// scene leaves it unbound (the player camera is made at run time).
constexpr std::string_view kCameraTrack = "Camera";
// The background track of the good ending.
constexpr int kPistaMaze = 1;

LoadLevelScript* Loader() {
    return LoadLevelScript::Instance();
}

// The loader's level number; a level scene started on its own, without the loader
// of the start-up scene, is the level of its own name.
int32_t CurrentLevel() {
    if (const LoadLevelScript* loader = Loader()) return loader->nivel;
    const std::string& scene = platform::SceneManager::GetActiveScene()->name();
    for (const LoadLevelScript::Level& each : LoadLevelScript::kLevels)
        if (each.scene == scene) return each.nivel;
    // A scene that matches no entry in kLevels is treated as the main area.
    return kMainArea;
}

GameGestor* Game() {
    return GameGestor::Instance();
}

// The term is a localization key, because SacaTexto translates it. A new hint replaces the one on
// the line.
void ShowHint(const char* term) {
    if (GameGestor* game = Game()) game->SacaTexto(term);
}

void PrepareCinematic() {
    if (GameGestor* game = Game()) game->prevCinematica();
}

void PlaySound(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSonido(name);
}

// The black overlay of the level's MenuHUD.
orvane::UIEffects* Overlay() {
    MenuHUD* menu = MenuHUD::Instance();
    return menu ? menu->FadeBackBlack.get() : nullptr;
}

void FadeOverlayIn() {
    if (orvane::UIEffects* overlay = Overlay()) overlay->DoFadeIn();
}

void FadeOverlayOut() {
    if (orvane::UIEffects* overlay = Overlay()) overlay->DoFadeOut();
}

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void Show(const Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A uniformly drawn entry of `candidates`, activated; nullptr when there is none.
platform::GameObject* ActivateOneOf(const std::vector<Ref<platform::GameObject>>& candidates) {
    if (candidates.empty()) return nullptr;
    // The size is passed as an excluded upper bound: three candidates give Range(0, 3) and the
    // indices 0 to 2. A door listed twice is twice as likely to be drawn.
    platform::GameObject* chosen =
        candidates[platform::Random::Range(0, static_cast<int>(candidates.size()))];
    // An unset entry can be drawn as well; then nothing is activated and the result is null, just
    // as for an empty list.
    if (chosen) chosen->SetActive(true);
    return chosen;
}

void RemoveSmiler() {
    if (GestorIA* director = GestorIA::Instance()) director->RemoveSmiler();
}

// The term is kept as a bare pointer across the wait, so pass a string literal or other text that
// outlives the delay.
platform::Routine HintAfter(float seconds, const char* term) {
    co_await platform::WaitForSeconds{seconds};
    ShowHint(term);
}

}  // namespace

void GestorCasa::InicioCasa() {
    const int32_t nivel = CurrentLevel();
    // Looked up before the opening runs, since SetCutsceneCamera and PlayCinematic both depend on
    // it. A switch already assigned in the scene is kept.
    if (!mBrain)
        if (orvane::CamController* cam = orvane::CamController::Instance())
            mBrain = cam->GetComponent<platform::CutsceneCameraSwitch>();
    if (nivel == kMainArea) OpenMainArea();

    if (salidas.empty()) {
        Debug::LogWarning("GestorCasa:: '" + objectName() +
                          "' has no exit door in salidas; the level has no way out and no guide path. Add "
                          "the exit doors to salidas.");
    } else if (nivel == kFirstLevel) {
        // Taken without being activated, unlike the drawn door below, so this door's active state
        // is the one the scene gave it.
        doorGoal = salidas.front();
    } else {
        doorGoal = ActivateOneOf(salidas);
    }

    // Numbered levels have no menu or intro, so play starts at once: madness begins after 1 second
    // and the overlay is cleared after 2. The main area did its own opening above.
    if (nivel > kMainArea) {
        Debug::Log("comienza casa");
        Invoke("CogeRef", 1.0f);
        SetCutsceneCamera(false);
        ComienzaCasa();
        Invoke("DameFadeOut", 2.0f);
        PlaySound("whatplace");
    }
    // A separate draw from the exit's, and its result is not kept: the red door does not become
    // the guide path's goal.
    if (randomRedDoor) ActivateOneOf(redDoor);

    if (MenuHUD* menu = MenuHUD::Instance()) skipBtn = menu->botonSkip;
    // The listener holds a Ref and tests it before the call, because the button belongs to the
    // overlay and may outlive this controller.
    if (skipBtn)
        skipBtn->onClick.AddListener([self = Ref<GestorCasa>(this)] {
            if (self) self->OnFinishIntro();
        });
    const orvane::OrvHud* hud = orvane::OrvHud::Instance();
    if (const TouchActions* touch = hud ? hud->GetComponent<TouchActions>() : nullptr)
        btnRevealPath = touch->btnRevealPath;
    // Hidden until ActivaMapPath runs, so the guide path is not offered during the first 50
    // seconds.
    Show(btnRevealPath, false);
    if (btnRevealPath)
        btnRevealPath->onClick.AddListener([self = Ref<GestorCasa>(this)] {
            if (self) self->AskRevealPAth();
        });
    Invoke("ActivaMapPath", 50.0f);
}

// The opening of the main area: back in the hub, back from a level, the good
// ending, or (a fresh start) the main menu, which waits for a new game.
void GestorCasa::OpenMainArea() {
    const LoadLevelScript* loader = Loader();
    // Without a loader all the flags are false and none of the branches below runs, which leaves
    // the main menu in place.
    const bool toTheHub = loader && loader->toTheHub;
    const bool gameStarted = loader && loader->gameStarted;
    const bool goodEndingPending = loader && loader->haveGoodEnding;
    if (loader && loader->haveFlashLight) Show(linterna, false);
    FadeOverlayOut();
    platform::Analytics::CustomEvent(kLevelEvent, {{"Nivel", kMainAreaEventLevel}, {"time_elapsed", 0}});
    // The order of the tests decides: toTheHub wins over the other flags. BackToVelmoor(true)
    // clears it and sets haveGoodEnding, so with the game started the last branch plays the
    // ending; BackToVelmoor(false) takes the middle one.
    if (toTheHub) {
        ResumePlayAt(&orvane::OrvCore::BackToHub);
    } else if (gameStarted && !goodEndingPending) {
        ResumePlayAt(&orvane::OrvCore::BackToVelmoor);
    } else if (gameStarted) {
        PrepareCinematic();
        if (SoundManager* sound = SoundManager::Instance()) sound->PistaFondo(kPistaMaze);
        SetCutsceneCamera(true);
        PlayCinematic(goodEnding);
        Debug::Log("Hemoos llegado al final back");
        Invoke("DameFadeOut", 1.0f);
    }
}

// Resumes play at the place the given OrvCore method chooses. The player is placed before
// OnFinishIntro because that starts play and, through StartParty, an OrvCore reload. The menu is
// then disabled, since no new game has to be chosen.
void GestorCasa::ResumePlayAt(void (orvane::OrvCore::*placePlayer)()) {
    if (orvane::OrvCore* core = orvane::OrvCore::Instance()) (core->*placePlayer)();
    OnFinishIntro();
    if (mMainMenu) mMainMenu->SetEnabled(false);
    ShowHint("exploredMap");
    Debug::Log("exploredMap back");
}

// Reached by the skip button and by ResumePlayAt, so it must also work when no intro is playing.
// The overlay goes dark first and hides the change from the cinematic to the player's camera.
void GestorCasa::OnFinishIntro() {
    PlaySound("timeToExplore");
    Debug::Log("fin vd, llama a  party");
    FadeOverlayIn();
    Show(skipBtn, false);
    if (cineIntro) cineIntro->Stop();
    SetCutsceneCamera(false);
    ComienzaCasa();
    Invoke("DameFadeOut", 2.0f);
}

// Starts play in the main area and the numbered levels alike; the introductory hints are kept for
// a main area where no game is marked as started.
void GestorCasa::ComienzaCasa() {
    Show(mapViewer, true);
    if (GameGestor* game = Game()) game->Comenzamos();
    const LoadLevelScript* loader = Loader();
    if (CurrentLevel() == kMainArea && !(loader && loader->gameStarted)) {
        ShowHint("lv1intro2");
        ShowHint("exploredMap");
    }
}

// Lays the guide path to the exit chosen by InicioCasa. With no exit there is no goal, and nothing
// is spawned.
void GestorCasa::VideoVistoPAth() {
    if (!doorGoal) return;
    platform::GameObject* destination = doorGoal.get();
    if (CurrentLevel() != kFirstLevel) {
        // Outside the first level the path ends at the door's second child (index 1), not at the
        // door itself. Doors in salidas therefore need at least two children, in that order.
        const platform::Transform* target = doorGoal->transform()->GetChild(1);
        if (!target) return;  // the engine has said which door lacks it
        destination = target->gameObject();
    }
    if (myPath) myPath->SpawnNewObject(destination);
}

// Only requests the rewarded video; the path itself is laid by VideoVistoPAth.
void GestorCasa::AskRevealPAth() {
    if (InstanceADS* ads = InstanceADS::Instance()) ads->PideVideoRew(InstanceADS::kRewardGuidePath);
}

void GestorCasa::ActivaMapPath() {
    Show(btnRevealPath, true);
}

// Starts the madness meter. InicioCasa delays it by a second and schedules it for numbered levels,
// not for the main area.
void GestorCasa::CogeRef() {
    const orvane::OrviPlayer* player = orvane::OrviPlayer::Instance();
    if (orvane::Salud* meters = player ? player->GetComponent<orvane::Salud>() : nullptr)
        meters->ActivaMadness();
}

void GestorCasa::LanzaIntro() {
    // From here on a return to the main area resumes play or shows the ending, where a fresh start
    // would wait at the menu.
    if (LoadLevelScript* loader = Loader()) loader->gameStarted = true;
    PrepareCinematic();
    SetCutsceneCamera(true);
    PlayCinematic(cineIntro);
    Show(skipBtn, true);
}

void GestorCasa::ComunCine() {
    FadeOverlayIn();
    PrepareCinematic();
    SetCutsceneCamera(true);
}

// The hint comes 4 seconds in, after PrepareCinematic has cleared the line; shown at once it would
// be wiped.
void GestorCasa::SustoUno() {
    StartCoroutine(HintAfter(4.0f, "lv1jump"), "HintAfter");
    PrepareCinematic();
    SetCutsceneCamera(true);
    PlaySound("rugido");
}

// The scare leads into the intro: the core reloads first, so the intro starts from a reset player.
void GestorCasa::FinishSusto() {
    Debug::Log("Fin de susto de que? ");
    if (orvane::OrvCore* core = orvane::OrvCore::Instance()) core->Reload();
    LanzaIntro();
}

// Returns the routine without starting it, unlike SustoUno; whoever calls it has to run it for the
// hint to appear after 8 seconds.
platform::Routine GestorCasa::NexMsg() {
    return HintAfter(8.0f, "lv1step3");
}

void GestorCasa::DameFadeOut() {
    orvane::UIEffects* overlay = Overlay();
    if (!overlay || !overlay->canvasGroup || overlay->canvasGroup->alpha <= kDarkOverlay) return;
    Debug::Log("quitando negro");
    overlay->DoFadeOut();
}

void GestorCasa::LoadNivel() {
    const float played = platform::Time::timeSinceLevelLoad();
    char seconds[32];
    // %g gives six significant digits, so 83.25 is logged as 83.25 and 1234567 as 1.23457e+06,
    // well within the buffer. The analytics event gets the unrounded value.
    std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(played));
    Debug::Log(std::string("Time Loaded : ") + seconds);
    platform::Analytics::CustomEvent(kLevelEvent,
                                     {{"Nivel", static_cast<int>(CurrentLevel())}, {"time_elapsed", played}});
    Leave(nextLevel);
}

void GestorCasa::BackToHub(int32_t levelDone) {
    // Only a level's own number opens its hub door; any other still returns to the hub.
    for (const LoadLevelScript::Level& each : LoadLevelScript::kLevels)
        if (each.nivel == levelDone && each.nivel != kMainArea)
            platform::PlayerPrefs::SetInt(StoredKeys::LevelKey(levelDone), 1);
    // Set before Leave, because the main area reads these flags as it opens. HubOpen takes the
    // number even when the loop above stored no door for it.
    if (LoadLevelScript* loader = Loader()) {
        loader->HubOpen = levelDone;
        loader->toTheHub = true;
        loader->haveGoodEnding = false;
    }
    Leave("Nivel0");
}

// The argument decides what the main area does once a game has started: true plays the good
// ending, false puts the player back in play.
void GestorCasa::BackToVelmoor(bool goodEndingPending) {
    Debug::Log("Finla bueno");
    if (LoadLevelScript* loader = Loader()) {
        loader->toTheHub = false;
        loader->haveGoodEnding = goodEndingPending;
    }
    Leave("Nivel0");
}

// Leaves the loader's hub and ending flags as they were.
void GestorCasa::BackToPark() {
    Leave("Nivel1");
}

void GestorCasa::FinProvisional() {
    FadeOverlayIn();
    if (GameGestor* game = Game()) game->GameOver(GameGestor::TIPO_BAD_ENTITY);
}

// Plays the good ending in the present scene, without the control hand-over that OpenMainArea does
// first. LanzaFinal is the one that loads the ending scene.
void GestorCasa::SalidaCasa() {
    FadeOverlayIn();
    PlayCinematic(goodEnding);
}

void GestorCasa::LanzaFinal() {
    Leave(std::string(LoadLevelScript::kEndingScene));
}

void GestorCasa::SetCutsceneCamera(bool on) {
    if (mBrain) mBrain->SetEnabled(on);
}

void GestorCasa::PlayCinematic(const Ref<platform::PlayableDirector>& cinematic) {
    if (!cinematic) return;
    // A binding made in the scene is kept; only an unbound track gets the switch's object. It has
    // to happen before Play, so the cinematic starts with its camera.
    if (mBrain && !cinematic->GetBinding(kCameraTrack))
        cinematic->SetBinding(kCameraTrack, mBrain->gameObject());
    cinematic->Play();
}

// Every way out goes through the loader; the level's Smiler goes with it.
void GestorCasa::Leave(const std::string& scene) {
    // Without a loader the scene stays loaded, but the Smiler is removed all the same.
    if (LoadLevelScript* loader = Loader()) loader->LoadMainMenu(scene);
    RemoveSmiler();
}

// The four hooks it overrides are registered on GestorMapa and reach these
// overrides through the virtual call.
VELMOOR_COMPONENT(GestorCasa, GestorMapa) {
    // CogeRef, DameFadeOut and ActivaMapPath are also passed as text to Invoke above, so renaming
    // one means changing both strings.
    type.Field("cineIntro", &GestorCasa::cineIntro)
        .Field("goodEnding", &GestorCasa::goodEnding)
        .Field("mBrain", &GestorCasa::mBrain)
        .Field("doorGoal", &GestorCasa::doorGoal)
        .Field("jugadas", &GestorCasa::jugadas)
        .Field("saltavideo", &GestorCasa::saltavideo)
        .Field("level", &GestorCasa::level)
        .Field("nextLevel", &GestorCasa::nextLevel)
        .Field("linterna", &GestorCasa::linterna)
        .Field("salidas", &GestorCasa::salidas)
        .Field("redDoor", &GestorCasa::redDoor)
        .Field("randomRedDoor", &GestorCasa::randomRedDoor)
        .Field("skipBtn", &GestorCasa::skipBtn)
        .Field("myPath", &GestorCasa::myPath)
        .Field("mapViewer", &GestorCasa::mapViewer)
        .Field("mMainMenu", &GestorCasa::mMainMenu)
        .Field("btnRevealPath", &GestorCasa::btnRevealPath)
        .Operation("AskRevealPAth", &GestorCasa::AskRevealPAth)
        .Operation("ActivaMapPath", &GestorCasa::ActivaMapPath)
        .Operation("CogeRef", &GestorCasa::CogeRef)
        .Operation("LanzaIntro", &GestorCasa::LanzaIntro)
        .Operation("ComunCine", &GestorCasa::ComunCine)
        .Operation("SustoUno", &GestorCasa::SustoUno)
        .Operation("FinishSusto", &GestorCasa::FinishSusto)
        .Operation("NexMsg", &GestorCasa::NexMsg)
        .Operation("DameFadeOut", &GestorCasa::DameFadeOut)
        .Operation("LoadNivel", &GestorCasa::LoadNivel)
        .Operation("BackToHub", &GestorCasa::BackToHub)
        .Operation("BackToVelmoor", &GestorCasa::BackToVelmoor)
        .Operation("BackToPark", &GestorCasa::BackToPark)
        .Operation("FinProvisional", &GestorCasa::FinProvisional)
        .Operation("SalidaCasa", &GestorCasa::SalidaCasa)
        .Operation("LanzaFinal", &GestorCasa::LanzaFinal);
}
