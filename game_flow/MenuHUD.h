#pragma once
// The in-game overlay canvas: the hint line, the continue and game-over windows, the
// skip button, the black overlay and the counter panel that the game controller
// switches, and the handlers of the overlay's own buttons. One per level scene,
// reached through Instance(); a second one destroys itself with a warning.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace orvane {
class UIEffects;
}

class MenuHUD : public platform::Behaviour {
public:
    static MenuHUD* Instance() { return instance; }

    platform::Ref<platform::Button> botonSkip;   // skips the cinematic
    platform::Ref<platform::Button> botonAMenu;  // back to the menu
    platform::Ref<platform::Button> botonRate;
    platform::Ref<platform::Button> btnVideo;  // the video offer
    platform::Ref<platform::Text> pistas;      // the hint line
    platform::Ref<platform::Image> pistasFondo;
    platform::Ref<orvane::UIEffects> FadeBackBlack;  // the black overlay
    platform::Ref<platform::GameObject> wdContinue;  // the continue window
    platform::Ref<platform::GameObject> wdGameOver;
    platform::Ref<platform::Text> msgFinal;  // the ending text
    platform::Ref<platform::GameObject> LoreWin;
    platform::Ref<orvane::UIEffects> contador;  // the counter panel
    platform::Ref<platform::GameObject> gameOverTotal;
    bool initialized = false;
    // Further panels and texts of the overlay; no operation of the game reads them.
    platform::Ref<platform::GameObject> closeWindow, btnChVide, btnChCoin, fraseCheck, loretxt, Titleloretxt,
        goTimer, goMsgFin, goCopa, goGema, monedas, aCoinda, wdGameOverG, mAnim, howCoin, contTex,
        videosVistos, videosOk;

    void ToMenu();
    void Damelos();
    // The counter fades in, and out again 4 s later.
    void Restalos();
    void SiContinua();
    void NoContinua();
    void LoadMenu();
    void Inicializa();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Fades the counter out after 4 s.
    platform::Routine Quitacontador();

    static MenuHUD* instance;
};
