/*
 * Moves the game between scenes from one persistent object. A level request records the scene
 * name, fades the loading screen in and, after a delay, starts a coroutine that loads the scene in
 * the background and holds its activation until cargaLevel is true. The scene-loaded callback then
 * sets nivel from the new scene's name, or erases the run's progress when that scene is "Loading".
 * LoadMenu takes a shorter path, with no loading screen and no held activation. The request and
 * the callback share one chapter table, so titles and level numbers stay in step.
 */
#include "game_flow/LoadLevelScript.h"

#include "game_flow/GameGestor.h"
#include "game_flow/StoredKeys.h"
#include "input/TouchActions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/OrvHud.h"
#include "ui/UIEffects.h"

#include <charconv>
#include <cmath>
#include <memory>

using platform::Debug;
using platform::Localization;
using platform::SceneManager;

LoadLevelScript* LoadLevelScript::instance = nullptr;

namespace {

// The background load holds the new scene back at this progress until activation.
constexpr float kHeldProgress = 0.9f;
// Seconds between a level request and the start of its load, while the screen fades in.
constexpr float kLoadDelay = 2.0f;

// A null target is skipped, so a reference left unset in the scene costs a missing element and not
// a crash.
void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(platform::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
void SetText(platform::Text* text, std::string_view value) {
    if (text) text->text.assign(value);
}

// What a level past the main area shows and logs, by level number: the chapter
// title of its loading screen, and the line logged once it has loaded (level 1
// logs the flashlight instead).
struct Chapter {
    // The key that joins this table to kLevels, where the scene name is found.
    int32_t nivel;
    std::string_view term;
    std::string_view loadedLine;
};
constexpr Chapter kChapters[] = {
    {1, "nivel1intro", ""},
    {37, "nivel2intro", "casa Nivel2 cargada"},
    {277, "nivelFun", "casa Fun cargada"},
    {188, "nivelWindow", "casa Ventana cargada"},
};

// The chapter of a level scene; nullptr for the main area and other scenes.
const Chapter* ChapterOf(std::string_view scene) {
    // Two lookups joined by the number: "Nivel2" gives 37 in kLevels, and 37 gives the
    // "nivel2intro" entry. "Nivel0" gives 0, which has no chapter, so the search ends at nullptr
    // and callers must handle that scene by name.
    for (const LoadLevelScript::Level& level : LoadLevelScript::kLevels) {
        if (level.scene != scene) continue;
        for (const Chapter& c : kChapters)
            if (c.nivel == level.nivel) return &c;
    }
    return nullptr;
}

}  // namespace

void LoadLevelScript::Awake() {
    loading = Localization::Translate("txloading");
    // The first loader wins. A later copy leaves before it touches instance, so the progress flags
    // held by the first one survive.
    if (instance && instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void LoadLevelScript::OnEnable() {
    // A second loader is on its way out and must not hear the loads.
    if (instance != this || sceneLoadedToken_) return;
    // The callback captures this, so it must be removed before the object goes; OnDisable does
    // that with the token kept here.
    sceneLoadedToken_ = SceneManager::AddSceneLoaded(
        [this](platform::Scene& scene, platform::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void LoadLevelScript::OnDisable() {
    // Zero means this loader never subscribed, as with a duplicate, or has already unsubscribed.
    if (!sceneLoadedToken_) return;
    SceneManager::RemoveSceneLoaded(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
}

void LoadLevelScript::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the loader that stays.
    if (instance == this) instance = nullptr;
}

void LoadLevelScript::LoadMainMenu(const std::string& level) {
    // The main menu lives in the main area and is reached through LoadMenu, so the
    // back-to-menu buttons' "MainMenu" goes there. Any other name that is no level
    // changes nothing, rather than leave the loading screen up with nothing behind it.
    if (level == "MainMenu") {
        LoadMenu();
        return;
    }
    // The name is checked before any state changes, so a refused request leaves levelToLoad and
    // the screen as they were.
    const Chapter* chapter = ChapterOf(level);
    if (!chapter && level != "Nivel0" && level != "Loading" && level != kEndingScene) {
        Debug::LogWarning("LoadLevelScript:: '" + level +
                          "' is no level; nothing is loaded. Name a level scene (Nivel0, Nivel1, ...).");
        return;
    }
    levelToLoad = level;
    Show(PanelInfo, gameStarted);
    // The loader outlives scenes, so the hint and picture of the previous request are cleared
    // first; the branches below fill in just what this destination has.
    SetText(txtHint, "");
    Show(imgChapter, false);
    if (level == "Nivel0") {
        cargaLevel = true;
        nivel = 0;
        SetText(txtHint, Localization::Translate("hintMadness"));
        Debug::Log("casa Loading" + level);
        SetText(txtChapter, Localization::Translate("TIPnew2"));
    }
    Fundido();
    if (chapter) {
        Show(imgChapter, true);
        nivel = chapter->nivel;
        SetText(txtChapter, Localization::Translate(chapter->term));
    } else if (level == "Loading") {
        SetText(txtChapter, Localization::Translate("TIPnew1"));
    } else if (level == kEndingScene) {
        SetText(txtChapter, Localization::Translate("GodExplorer"));
    }
    // A second request while the first is still waiting replaces it: one load at a time.
    CancelInvoke("StringDemoraLoad");
    // The delayed call reads levelToLoad when it fires. If "Nivel1" is requested and "Nivel2" one
    // second later, the first call is cancelled and "Nivel2" starts loading two seconds after the
    // second request.
    Invoke("StringDemoraLoad", kLoadDelay);
}

void LoadLevelScript::LoadMenu() {
    nivel = 0;
    BorraTodo();
    SceneManager::LoadScene("Nivel0");
    Debug::Log("Cargamos menu");
}

void LoadLevelScript::LoadGame() {
    // Must come before BorraTodo, which sets gameStarted to false and would hide the panel in
    // every case.
    Show(PanelInfo, gameStarted);
    BorraTodo();
    nivel = 0;
    Invoke("CargaDemora", 1.0f);
    Debug::Log("Cargamos menu");
}

// Loads the main area whatever levelToLoad holds, unlike StringDemoraLoad.
void LoadLevelScript::CargaDemora() {
    StartCoroutine(CargaLevel("Nivel0"), "CargaLevel");
}

void LoadLevelScript::StringDemoraLoad() {
    StartCoroutine(CargaLevel(levelToLoad), "CargaLevel");
}

// Just raises the flag. CargaLevel polls it each frame and does the activation itself.
void LoadLevelScript::CargaActivado() {
    cargaLevel = true;
}

void LoadLevelScript::Fundido() {
    if (cvGroup) cvGroup->DoFadeIn();
}

void LoadLevelScript::CheckBlack() {
    // A loading screen that is already fully transparent is left alone, so no second fade-out
    // starts.
    if (!cvGroup || !cvGroup->canvasGroup || cvGroup->canvasGroup->alpha <= 0.0f) return;
    cvGroup->DoFadeOut();
    Debug::Log("esta negro");
}

void LoadLevelScript::AskPowerUp() {
    Show(WindowPowerup, true);
}

// Clears the run both in memory and in the stored keys, so the two agree afterwards. It leaves
// nivel alone; LoadMenu and LoadGame set that themselves. A caller that needs an old flag must
// read it before this call.
void LoadLevelScript::BorraTodo() {
    almondMilk = 0;
    batteryPicl = 0;
    gameStarted = false;
    gameExplored = false;
    StoredKeys::haveSuite.Write(0);
    StoredKeys::milQty.Write(0);
    StoredKeys::qtBatery.Write(0);
    toTheHub = false;
    haveFlashLight = false;
    HubOpen = 0;
}

platform::Routine LoadLevelScript::LoadYourAsyncScene() {
    Debug::Log("Cargamos aditive");
    // Activation is not held here, so the scene is entered as soon as it is ready, without a tap.
    const std::shared_ptr<platform::AsyncOperation> load = SceneManager::LoadSceneAsync("Nivel0");
    while (!load->isDone()) co_await platform::NextFrame{};
}

// The name is taken by value because the coroutine outlives the call: a reference to levelToLoad
// could change or dangle across a suspension.
platform::Routine LoadLevelScript::CargaLevel(std::string sceneName) {
    Show(btnNext, false);
    Show(sliderBar, true);
    Debug::Log("Paso level 0 iniciado");
    // A tap left over from an earlier load must not count for this one; activation needs the flag
    // to be raised after this point.
    cargaLevel = false;
    co_await platform::WaitForSeconds{0.2f};

    // The time scale is global and outlasts a scene change, so a slowed or stopped game would
    // otherwise carry into the new scene.
    platform::Time::SetTimeScale(1.0f);
    const std::shared_ptr<platform::AsyncOperation> load = SceneManager::LoadSceneAsync(sceneName);
    // Set before the first suspension of the loop, so the scene cannot activate ahead of the
    // player's tap.
    load->allowSceneActivation = false;
    // The progress line is rewritten only when the figure changes, into a buffer
    // kept for the whole load.
    int shown = -1;
    std::string line;
    // The longest suffix, "... (100%)", has 10 characters, so the 16 spare ones let the line be
    // rewritten without growing.
    line.reserve(loading.size() + 16);
    while (!load->isDone()) {
        const float progress = load->progress();
        // Rescales the held range to 0 to 100: progress 0.45 gives 0.45 / 0.9 = 0.5, shown as 50,
        // and 0.9 gives 100. The clamp keeps it at 100 when progress goes on to 1 after
        // activation.
        const int percentage =
            static_cast<int>(std::floor(platform::Mathf::Clamp01(progress / kHeldProgress) * 100.0f));
        // As shown starts at -1, the first pass draws even 0 percent.
        if (percentage != shown) {
            shown = percentage;
            if (sliderBar) sliderBar->SetValue(static_cast<float>(percentage));
            char digits[8];
            const auto end = std::to_chars(digits, digits + sizeof digits, percentage).ptr;
            line.assign(loading).append("... (").append(digits, end).append("%)");
            SetText(loadingText, line);
        }
        // Runs on each frame while the scene waits. The text stays empty because the percentage
        // remains 100 and the block above no longer rewrites it.
        if (progress >= kHeldProgress) {
            SetText(loadingText, "");
            Show(btnNext, true);
            Show(sliderBar, false);
            // The second condition makes the fade-out and activation happen once, though the loop
            // goes on until the load is done.
            if (cargaLevel && !load->allowSceneActivation) {
                Debug::Log("Paso level 0 estamos");
                if (cvGroup) cvGroup->DoFadeOut();
                load->allowSceneActivation = true;
            }
        }
        co_await platform::NextFrame{};
    }
    // A scene that cannot be loaded leaves the player where he was, not behind a
    // loading screen that never ends (the engine has logged why).
    if (!load->error().empty()) {
        Show(sliderBar, false);
        if (cvGroup) cvGroup->DoFadeOut();
    }
}

void LoadLevelScript::OnSceneLoaded(platform::Scene& scene, platform::LoadSceneMode) {
    const std::string& name = scene.name();
    if (name == "Nivel0") {
        // Almost a second after arrival, CheckBlack fades out whatever is still visible of the
        // loading screen.
        Invoke("CheckBlack", 0.99f);
        nivel = 0;
    } else if (name == "Loading") {
        if (Ads.valid()) Ads.Instantiate();
        BorraTodo();
    } else if (const Chapter* chapter = ChapterOf(name)) {
        ShowPowerUpOffer();
        nivel = chapter->nivel;
        if (!chapter->loadedLine.empty())
            Debug::Log(chapter->loadedLine);
        else if (haveFlashLight)
            Debug::Log("casa Nivel1 cargadaTrue");  // the line ends in the flashlight flag
    }
    // Checked after the branches, so in "Loading" the flag has already been erased and no button
    // appears.
    if (haveFlashLight) ShowFlashButton();
}

void LoadLevelScript::ShowPowerUpOffer() {
    GameGestor* game = GameGestor::Instance();
    if (game && game->AskPower) game->AskPower->SetActive(true);
}

void LoadLevelScript::ShowFlashButton() {
    orvane::OrvHud* hud = orvane::OrvHud::Instance();
    // TouchActions is looked up on the HUD itself; without a HUD or that component there is no
    // button to show.
    TouchActions* touch = hud ? hud->GetComponent<TouchActions>() : nullptr;
    if (!touch) return;
    Show(touch->flashBtn, true);
    if (platform::Image* back = touch->flashBack) {
        back->gameObject()->SetActive(true);
        // The object and its image are switched separately, and the backing is drawn only with
        // both on.
        back->SetEnabled(true);
    }
}

// Invoke is given "CargaDemora", "StringDemoraLoad" and "CheckBlack" as plain strings the compiler
// cannot check against the methods, so a rename must change those calls and the names registered
// here together.
VELMOOR_COMPONENT(LoadLevelScript, platform::Behaviour) {
    type.Field("sliderBar", &LoadLevelScript::sliderBar)
        .Field("loadingText", &LoadLevelScript::loadingText)
        .Field("loading", &LoadLevelScript::loading)
        .Field("cvGroup", &LoadLevelScript::cvGroup)
        .Field("cargaLevel", &LoadLevelScript::cargaLevel)
        .Field("btnNext", &LoadLevelScript::btnNext)
        .Field("imgChapter", &LoadLevelScript::imgChapter)
        .Field("txtChapter", &LoadLevelScript::txtChapter)
        .Field("txtHint", &LoadLevelScript::txtHint)
        .Field("haveFlashLight", &LoadLevelScript::haveFlashLight)
        .Field("almondMilk", &LoadLevelScript::almondMilk)
        .Field("batteryPicl", &LoadLevelScript::batteryPicl)
        .Field("haveFlashempty", &LoadLevelScript::haveFlashempty)
        .Field("haveGoodEnding", &LoadLevelScript::haveGoodEnding)
        .Field("toTheHub", &LoadLevelScript::toTheHub)
        .Field("HubOpen", &LoadLevelScript::HubOpen)
        .Field("Ads", &LoadLevelScript::Ads)
        .Field("PanelInfo", &LoadLevelScript::PanelInfo)
        .Field("levelToLoad", &LoadLevelScript::levelToLoad)
        .Field("gameStarted", &LoadLevelScript::gameStarted)
        .Field("gameExplored", &LoadLevelScript::gameExplored)
        .Field("WindowPowerup", &LoadLevelScript::WindowPowerup)
        .Field("nivel", &LoadLevelScript::nivel)
        .Operation("LoadMainMenu", &LoadLevelScript::LoadMainMenu)
        .Operation("LoadMenu", &LoadLevelScript::LoadMenu)
        .Operation("LoadGame", &LoadLevelScript::LoadGame)
        .Operation("CargaDemora", &LoadLevelScript::CargaDemora)
        .Operation("StringDemoraLoad", &LoadLevelScript::StringDemoraLoad)
        .Operation("CargaActivado", &LoadLevelScript::CargaActivado)
        .Operation("Fundido", &LoadLevelScript::Fundido)
        .Operation("CheckBlack", &LoadLevelScript::CheckBlack)
        .Operation("AskPowerUp", &LoadLevelScript::AskPowerUp)
        .Operation("BorraTodo", &LoadLevelScript::BorraTodo)
        .Operation("LoadYourAsyncScene", &LoadLevelScript::LoadYourAsyncScene);
}
