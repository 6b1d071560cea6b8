#pragma once
// The touch HUD's buttons, on the HUD root (next to the OrvHud): the references that
// other components look up through the HUD singleton, and the handlers of the
// buttons that forward to the interaction manager and the game controller.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

class TouchActions : public platform::Behaviour {
public:
    // Throw, interact and crouch are hidden while the player is docked.
    platform::Ref<platform::Button> btnTirar;   // drop or throw
    platform::Ref<platform::Button> btnActiva;  // interact
    platform::Ref<platform::Button> btnUnDock;  // stand up
    platform::Ref<platform::Button> btnCrouch;
    platform::Ref<platform::Button> btnRevealPath;  // the guide path
    // HUD objects for level content.
    platform::Ref<platform::GameObject> btnMenu, zonaJoystick, dragZona, minimap, Contador, txtContador,
        btnPatito, throwBtn;
    platform::Ref<platform::Button> flashBtn;  // the flashlight; its image fill is the battery gauge
    platform::Ref<platform::Image> flashBack;  // the flash button's backing image
    platform::Ref<platform::Button> speedBtn;  // the run toggle; its image fill is the stamina
    platform::Ref<platform::Image> sanityBtn;  // the madness picture; its fill is the madness meter
    platform::Ref<platform::Button> bntSanity, bntLights;  // the glitch and lamp switches
    platform::Ref<platform::Button> mapBtn;
    platform::Ref<platform::Button> btnMilk;
    platform::Ref<platform::Button> btnBatery;      // spends a spare battery
    platform::Ref<platform::Button> btnCard;        // the keypad's card
    platform::Ref<platform::Text> milkQt, baterQt;  // milk and spare batteries carried

    // Shows or hides the throw, interact and crouch buttons together.
    void Sentados(bool estado);
    void DoOpenMenu();
    // The notes button: the same menu.
    void DoOpenNotas();
    void Levantate();
    void DoGetAction();
    void ActivaVideos();
    void DejarObjeto();
};
