#pragma once
// The level loader: the one game object that lives from the start-up scene to the
// end of the run. It shows the loading screen, loads the next scene in the
// background behind a progress bar and switches only once the player taps "next";
// it reacts to every finished scene load; and it carries the run's progress flags
// from scene to scene (flashlight owned, battery empty, game started, back to the
// hub, good ending pending, current level number), erasing them for a new run.
// Every level change goes through LoadMainMenu, whatever its name says.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class GameObject;
class Image;
class Scene;
class Slider;
class Text;
enum class LoadSceneMode;
}  // namespace platform

namespace orvane {
class UIEffects;
}

class LoadLevelScript : public platform::Behaviour {
public:
    // A level's number (nivel) and scene. "Loading" is the start-up scene.
    struct Level {
        int32_t nivel;
        std::string_view scene;
    };
    static constexpr Level kLevels[] = {
        {0, "Nivel0"},  // the main area, with the main menu and the hub
        {1, "Nivel1"}, {37, "Nivel2"}, {188, "NivelVentana"}, {277, "NivelFun"},
    };

    // The ending scene, where the good ending's final pages are read; it has no
    // level number and keeps the one it was left from.
    static constexpr std::string_view kEndingScene = "NivelFinal";

    static LoadLevelScript* Instance() { return instance; }

    platform::Ref<platform::Slider> sliderBar;  // loading progress, 0 to 100
    platform::Ref<platform::Text> loadingText;  // the progress line
    std::string loading;  // shown before the percentage; the term "txloading" at creation
    platform::Ref<orvane::UIEffects> cvGroup;     // the loading screen
    bool cargaLevel = false;                      // the player asked to enter the loaded scene
    platform::Ref<platform::GameObject> btnNext;  // the loading screen's "next" button
    platform::Ref<platform::Image> imgChapter;    // chapter picture
    platform::Ref<platform::Text> txtChapter;     // chapter title or tip
    platform::Ref<platform::Text> txtHint;
    bool haveFlashLight = false;
    int32_t almondMilk = 0;   // reset on erase; read by nothing
    int32_t batteryPicl = 0;  // reset on erase; read by nothing
    bool haveFlashempty = false;
    bool haveGoodEnding = false;                    // a good ending waits for the next visit of the main area
    bool toTheHub = false;                          // the next visit of the main area starts in the hub
    int32_t HubOpen = 0;                            // the level finished just before returning to the hub
    platform::TemplateRef Ads;                      // the rewards service, made in the start-up scene
    platform::Ref<platform::GameObject> PanelInfo;  // shown only once the game has started
    std::string levelToLoad = "Nivel0";             // the scene the pending load opens
    bool gameStarted = false;                       // the intro of a new game has been launched
    bool gameExplored = false;                      // set by the panel puzzle of the main area
    platform::Ref<platform::GameObject> WindowPowerup;
    int32_t nivel = 0;  // the current level number

    void LoadMainMenu(const std::string& level);
    void LoadMenu();
    void LoadGame();
    void CargaDemora();
    void StringDemoraLoad();
    // The "next" button.
    void CargaActivado();
    void Fundido();
    void CheckBlack();
    void AskPowerUp();
    // Erases the run's progress.
    void BorraTodo();
    // Loads "Nivel0" in the background in place of the current scene.
    platform::Routine LoadYourAsyncScene();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The loading screen's routine: loads the scene with activation held until "next".
    platform::Routine CargaLevel(std::string sceneName);
    // After every scene load.
    void OnSceneLoaded(platform::Scene& scene, platform::LoadSceneMode mode);
    // The game controller's power-up offer window.
    void ShowPowerUpOffer();
    // The HUD's flash button and its backing, for an owned flashlight.
    void ShowFlashButton();

    int sceneLoadedToken_ = 0;  // while listening for scene loads
    static LoadLevelScript* instance;
};
