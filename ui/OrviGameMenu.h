#pragma once
// The in-game pause menu: a hidden panel "MenuCanvas" with resume, back to the main
// menu and exit, and a settings tab that edits the stored settings and applies each
// change to the running level at once (music, effects, quality, look sensitivity,
// the crouch button's side, look smoothing, the gamepad). Closing it in any way
// gives the player back movement and game time. The menu outlives the level it
// came with, so each level that comes in gets the crouch side and the light beams
// the settings ask for.

#include "ui/OrvMenu.h"

#include <string>

namespace platform {
class Canvas;
class GameObject;
class Graphic;
class Slider;
class Text;
}  // namespace platform

namespace orvane {

class MenuToggle;

class OrviGameMenu : public OrvMenu {
public:
    platform::Ref<platform::GameObject> menuCanvas;  // the child "MenuCanvas", hidden at creation
    platform::Ref<platform::Canvas> myCanvas;        // enabled on the first frame

    platform::Ref<platform::Slider> LookSensitivity;
    platform::Ref<platform::Graphic> highQuality;  // the switches' labels, green on, red off
    platform::Ref<platform::Graphic> imgMusicOn;
    platform::Ref<platform::Graphic> imgEffectsOn;
    int musicOn = 0;  // the switch states, 0/1
    int effecOn = 0;
    int quality = 0;
    platform::Ref<platform::Text> leftBtn;  // the crouch-side button's label
    bool crouchOnLeft = false;
    // The page's toggles, set to the stored states on the first frame so their
    // pictures agree with the settings they switch; any may be left unset.
    platform::Ref<MenuToggle> musicToggle;
    platform::Ref<MenuToggle> effectsToggle;
    platform::Ref<MenuToggle> qualityToggle;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void activateMenu() override;
    void deactivateMenu() override;
    void LoadMenu();
    void exitGameButtonPressed();
    void Openrul(const std::string& url);

    void ChangeMusic();
    void ChangeEffect();
    void ChangeHQ();
    void OnChangedLookSensitivity();
    void LeftCrouch();
    void changeMouseSensitivity(float amount);
    void toggleLookSmoothing(bool toggleValue);
    void toggleUseGamepad(bool toggleValue);

private:
    // The switches, their labels and the slider as stored, without applying them.
    void ShowStoredSettings();
    void ApplyMusic();
    void ApplyEffects();
    void ApplyQuality();
    // The crouch button to its side on the HUD, and the label that names the side.
    void ShowCrouchSide();

    int sceneLoadedToken_ = 0;  // while it follows the levels that come in
};

}  // namespace orvane
