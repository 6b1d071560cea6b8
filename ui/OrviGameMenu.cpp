/*
 * Runs the in-game menu in two stages: Awake finds and hides the panel, and Start reads the stored
 * settings and applies them to the level. The members musicOn, effecOn, quality and crouchOnLeft
 * hold the current choices; the Change methods flip one and call the matching Apply method, which
 * Start uses too. A scene-loaded callback, held from Start to OnDestroy, repeats the per-level
 * part for each level that comes in. Managers reached through Instance() may be absent, so each is
 * tested before use.
 */
#include "ui/OrviGameMenu.h"

#include "game_flow/GameGestor.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "input/InputManager.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/CamController.h"
#include "services/SettingsSwitches.h"
#include "ui/MenuToggle.h"
#include "ui/OrvHud.h"

namespace orvane {

using platform::Audio;

namespace {

// The playlist the levels play; music switched back on starts it again.
constexpr const char* kLevelPlaylist = "Playlist";

void Show(platform::GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

void LoadMainMenu() {
    if (LoadLevelScript* loader = LoadLevelScript::Instance()) loader->LoadMenu();
}

// Only 1 shows the toggle as on; a toggle left unset in the scene is skipped.
void ShowToggle(MenuToggle* toggle, int state) {
    if (toggle) toggle->ForceToggleState(state == 1);
}

// A switch never stored yet reads as on, as the main menu's first run will store it:
// a level reached before that (or whose page starts first) must not silence the game.
int StoredSwitch(const StoredKey& key) {
    return key.Exists() ? key.ReadInt() : 1;
}

}  // namespace

void OrviGameMenu::Awake() {
    OrvMenu::Awake();
    platform::Transform* panel = transform()->Find("MenuCanvas");
    menuCanvas = panel ? panel->gameObject() : nullptr;
    Show(menuCanvas.get(), false);
}

void OrviGameMenu::Start() {
    // A duplicate menu stops here, so it neither applies settings a second time nor subscribes to
    // scene loads.
    if (!IsInstance()) return;
    OrvMenu::Start();
    if (myCanvas) myCanvas->SetEnabled(true);

    // Has to come before the three Apply calls, because they act on the members it fills; before
    // it runs the switches still hold 0, which would apply everything as off.
    ShowStoredSettings();
    ApplyMusic();
    ApplyEffects();
    ApplyQuality();

    crouchOnLeft = StoredKeys::LeftCrouch.ReadInt() == 1;
    ShowCrouchSide();
    StoredKeys::Save();

    // The callback captures this, so it must be removed before the menu goes away. It reads
    // quality and the crouch side when a level loads, not when it was registered, so changes made
    // in between count.
    sceneLoadedToken_ =
        platform::SceneManager::AddSceneLoaded([this](platform::Scene&, platform::LoadSceneMode) {
            ShowCrouchSide();
            if (GameGestor* game = GameGestor::Instance()) game->GestorLuces(quality == 1);
        });
}

void OrviGameMenu::OnDestroy() {
    // The token is still 0 when Start returned early or never ran, and then there is nothing to
    // remove.
    if (sceneLoadedToken_) platform::SceneManager::RemoveSceneLoaded(sceneLoadedToken_);
    OrvMenu::OnDestroy();
}

// The main menu's page edits the same settings while this menu lives on, so each
// opening shows them as they are stored now.
void OrviGameMenu::ShowStoredSettings() {
    musicOn = StoredSwitch(StoredKeys::Musica);
    quality = StoredSwitch(StoredKeys::HQuality);
    effecOn = StoredSwitch(StoredKeys::FXSound);
    // Labels and toggles test for exactly 1, the same test the Apply methods use, so the page and
    // the running game agree.
    ColorSwitchLabel(imgMusicOn.get(), musicOn == 1);
    ColorSwitchLabel(imgEffectsOn.get(), effecOn == 1);
    ColorSwitchLabel(highQuality.get(), quality == 1);
    ShowToggle(musicToggle.get(), musicOn);
    ShowToggle(effectsToggle.get(), effecOn);
    ShowToggle(qualityToggle.get(), quality);
    // Set without notification, so that showing the stored value does not count as the player
    // moving the slider.
    if (LookSensitivity) LookSensitivity->SetValueWithoutNotify(StoredKeys::looksensitivity.ReadFloat());
}

void OrviGameMenu::activateMenu() {
    if (menuActive) return;
    // Refreshed before the panel is shown, so no outdated state appears. The early return above
    // means a menu that is already open is not read again.
    ShowStoredSettings();
    Show(menuCanvas.get(), true);
    menuActive = true;
}

// The manager is told even when the panel was already closed, as the call stands outside the test.
// LoadMenu, exitGameButtonPressed and Openrul rely on this method for that notice, so a new way
// out of the menu should go through it too.
void OrviGameMenu::deactivateMenu() {
    if (menuActive) {
        Show(menuCanvas.get(), false);
        menuActive = false;
    }
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance()) manager->SalidaMenu();
}

void OrviGameMenu::LoadMenu() {
    deactivateMenu();
    LoadMainMenu();
}

// Differs from LoadMenu in setting the time scale to 1 itself, so the game clock runs at normal
// speed even if no interaction manager is there to be told.
void OrviGameMenu::exitGameButtonPressed() {
    deactivateMenu();
    platform::Time::SetTimeScale(1.0f);
    LoadMainMenu();
}

void OrviGameMenu::Openrul(const std::string&) {
    platform::Time::SetTimeScale(1.0f);
    deactivateMenu();
    if (GameGestor* game = GameGestor::Instance()) game->Rateanos();
}

// ---- Settings ----

void OrviGameMenu::ChangeMusic() {
    // Subtracting from 1 flips the switch: 1 gives 0 and 0 gives 1. It works only while the member
    // holds one of these two values.
    musicOn = 1 - musicOn;
    ApplyMusic();
}

void OrviGameMenu::ChangeEffect() {
    effecOn = 1 - effecOn;
    ApplyEffects();
}

void OrviGameMenu::ChangeHQ() {
    quality = 1 - quality;
    ApplyQuality();
}

// Called on the first frame as well as on a change, so a level starts its playlist or is muted
// according to the setting. Switching off mutes the playlists; switching on starts the level
// playlist and then lifts the mute.
void OrviGameMenu::ApplyMusic() {
    if (musicOn == 1) {
        Audio::StartPlaylist(kLevelPlaylist);
        ApplyMusicSwitch(true, imgMusicOn.get());
        Audio::UnmutePlaylists();
    } else {
        ApplyMusicSwitch(false, imgMusicOn.get());
        platform::Debug::Log("MUSICA OFF");
        Audio::MutePlaylists();
    }
}

void OrviGameMenu::ApplyEffects() {
    ApplyEffectsSwitch(effecOn == 1, imgEffectsOn.get());
}

// The light beams go off before the quality drops and come back once it is up.
void OrviGameMenu::ApplyQuality() {
    // May be null; the quality switch is still applied and only the light beams are skipped.
    GameGestor* game = GameGestor::Instance();
    if (quality == 1) {
        ApplyQualitySwitch(true, highQuality.get());
        if (game) game->GestorLuces(true);
    } else {
        if (game) game->GestorLuces(false);
        ApplyQualitySwitch(false, highQuality.get());
    }
}

// Stores the slider's value first and then hands it to the camera; with no camera in the scene the
// stored value still changes.
void OrviGameMenu::OnChangedLookSensitivity() {
    if (!LookSensitivity) return;
    const float value = LookSensitivity->GetValue();
    StoredKeys::looksensitivity.Write(value);
    if (CamController* cam = CamController::Instance()) cam->sensivityValue = value;
}

// Flips the side, shows it at once on the HUD and the label, and then stores it as 1 for left or 0
// for right.
void OrviGameMenu::LeftCrouch() {
    crouchOnLeft = !crouchOnLeft;
    ShowCrouchSide();
    StoredKeys::LeftCrouch.Write(crouchOnLeft ? 1 : 0);
}

// Shared by Start, the scene-loaded callback and LeftCrouch. A new level brings its own HUD, which
// knows nothing of the chosen side until MoveCrouch is called on it. The HUD and the label are
// handled separately, so either may be missing.
void OrviGameMenu::ShowCrouchSide() {
    if (OrvHud* hud = OrvHud::Instance()) hud->MoveCrouch(crouchOnLeft);
    if (leftBtn) leftBtn->text = platform::Localization::Translate(crouchOnLeft ? "btnleft" : "btnrigh");
}

// Stored first, so the interaction manager takes up the new value.
void OrviGameMenu::changeMouseSensitivity(float amount) {
    StoredKeys::looksensitivity.Write(amount);
    StoredKeys::Save();
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance())
        manager->changeMouseSensitivityFromMenu(amount);
}

// The choice is stored whether or not an input manager exists to take it now; toggleUseGamepad
// follows the same pattern.
void OrviGameMenu::toggleLookSmoothing(bool toggleValue) {
    if (InputManager* input = InputManager::Instance()) input->SetLookSmoothing(toggleValue);
    StoredKeys::SuaveVer.Write(toggleValue ? 1 : 0);
}

void OrviGameMenu::toggleUseGamepad(bool toggleValue) {
    if (InputManager* input = InputManager::Instance()) input->SetUseGamepad(toggleValue);
    StoredKeys::GamePad.Write(toggleValue ? 1 : 0);
}

// The quoted names are separate from the C++ identifiers, so renaming a member does not change the
// name it is registered under.
VELMOOR_COMPONENT(OrviGameMenu, OrvMenu) {
    type.Field("myCanvas", &OrviGameMenu::myCanvas)
        .Field("LookSensitivity", &OrviGameMenu::LookSensitivity)
        .Field("highQuality", &OrviGameMenu::highQuality)
        .Field("imgMusicOn", &OrviGameMenu::imgMusicOn)
        .Field("imgEffectsOn", &OrviGameMenu::imgEffectsOn)
        .Field("leftBtn", &OrviGameMenu::leftBtn)
        .Field("musicToggle", &OrviGameMenu::musicToggle)
        .Field("effectsToggle", &OrviGameMenu::effectsToggle)
        .Field("qualityToggle", &OrviGameMenu::qualityToggle)
        .Operation("LoadMenu", &OrviGameMenu::LoadMenu)
        .Operation("exitGameButtonPressed", &OrviGameMenu::exitGameButtonPressed)
        .Operation("Openrul", &OrviGameMenu::Openrul)
        .Operation("ChangeMusic", &OrviGameMenu::ChangeMusic)
        .Operation("ChangeEffect", &OrviGameMenu::ChangeEffect)
        .Operation("ChangeHQ", &OrviGameMenu::ChangeHQ)
        .Operation("OnChangedLookSensitivity", &OrviGameMenu::OnChangedLookSensitivity)
        .Operation("LeftCrouch", &OrviGameMenu::LeftCrouch)
        .Operation("changeMouseSensitivity", &OrviGameMenu::changeMouseSensitivity)
        .Operation("toggleLookSmoothing", &OrviGameMenu::toggleLookSmoothing)
        .Operation("toggleUseGamepad", &OrviGameMenu::toggleUseGamepad);
}

}  // namespace orvane
