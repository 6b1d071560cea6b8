#pragma once
// The game controller of a level scene: the one object every gameplay component asks
// to take the controls away from the player or give them back, to enter and leave
// cinematic shots, to show a hint line, to offer a continue after a death, to show an
// ending, to flash the screen and to pause. It owns no rules of its own; it sequences
// the HUD, the interaction manager, the camera, the player's meters, the black
// overlay (MenuHUD) and the level controller. One per level scene, reached through
// Instance().

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <string>

class DisableBeam;

namespace platform {
class Button;
class Canvas;
class GameObject;
class Image;
class Transform;
}  // namespace platform

namespace orvane {
class CamController;
class OrvHud;
class UIEffects;
}  // namespace orvane

class GestorMapa;
class MenuHUD;
class GestorCutScn;
class BandasCine;

class GameGestor : public platform::Behaviour {
public:
    static GameGestor* Instance() { return instance; }

    // Ending kinds, the argument of GameOver.
    static constexpr int32_t TIPO_BAD_ENTITY = 0;
    static constexpr int32_t TIPO_BAD_EXPLORER = 1;
    static constexpr int32_t TIPO_BAD_MADNESS = 2;
    static constexpr int32_t TIPO_GOD_EXPLORER = 7;

    float timeFade = 4.5f;  // seconds the restart routine keeps the screen black
    int32_t facil = 0;      // difficulty, read at creation from the stored Dificil
    platform::Ref<orvane::CamController> mCamCtrl;
    bool Reset = false;              // held, read by nothing
    bool puedoCambiarAudio = false;  // set by the enemy state machine on a knock-out; read by nothing here
    bool suenaGamePlay = false;      // cleared on the first frame; read by nothing
    int32_t nivel = 0;               // held, read by nothing
    platform::Ref<orvane::OrvHud> myHUD;          // the touch HUD
    platform::Ref<MenuHUD> myMenu;                // the overlay
    platform::Ref<platform::Canvas> CVControles;  // the HUD's canvas, off in cinematics and deaths
    platform::Ref<platform::Canvas> CVMenu;       // the overlay's canvas
    int32_t vidas = 0;                            // held; deaths are counted by Salud
    bool mostrarCursor = true;                    // held, read by nothing
    bool enCinematica = false;                    // a cinematic or death sequence is running
    // The level's cutscene controller, whose played flag is cleared whenever play resumes.
    platform::Ref<GestorCutScn> cutScMapa;
    platform::Ref<GestorMapa> mGesCasa;            // the level controller
    platform::Ref<platform::GameObject> AskPower;  // the power-up offer window
    // Offer row 1, double flashlight time: icon, tick and claim button.
    platform::Ref<platform::Image> icon1;
    platform::Ref<platform::Image> check1;
    platform::Ref<platform::Button> btnpower1;
    // Offer row 2, faster running.
    platform::Ref<platform::Image> icon2;
    platform::Ref<platform::Image> check2;
    platform::Ref<platform::Button> btnpower2;
    int32_t havFog = 0;                // held, read by nothing
    platform::Color darkColor;         // held, read by nothing
    platform::Ref<DisableBeam> mBeam;  // the level's light-beam switch
    bool secuRestart = false;          // cleared when play resumes
    // Restart after a noise: ending a cutscene gives the touch controls back 3 s
    // later instead of at once. Nothing in the game sets it.
    bool porRuido = false;
    platform::Ref<BandasCine> myLetterBoxCanvas;  // the cinema bars
    bool sigueCutScene = true;                    // ending a cutscene hands control back
    bool miroDireccion = true;                    // ending a cutscene re-reads the camera's rotation
    // The kind of the last death (an entity 0, a trap 1, madness 2): the ending shown
    // when the player gives up instead of continuing.
    int32_t tipoMuerte = TIPO_BAD_ENTITY;
    // The store page the rate button opens (an http or https address); empty opens nothing.
    std::string storePage;

    // Control hand-over.
    void CogeReferences();
    void CVControlMenu(bool activado);
    void NoMiraNoMueve();
    void MuertoQuitaControl();
    void SecuenDead();
    void DaControl();
    void AfterInicio();
    void SigueVideo();
    void MenuBotonesRemove();

    // Cinematics.
    void prevCinematica();
    void IniciCutScn();
    void FinCutScene();
    void prevJumpScare(platform::Transform* mirada);
    // Waits 5.1 s, then shows the overlay and its skip button.
    platform::Routine activaSkipe();
    void SaltarCinema();

    // Hints and flashes. A hint stays 8.2 s from its own start.
    void SacaTexto(const std::string& cual);
    void SacaTextoLimpio(const std::string& cual);
    void LimpiaPistas();
    void FastRedFlash();
    void FasGreenFlash();
    void HazFade();
    void QuitaFade();
    void HaceRuido();

    // Death, continue and endings.
    void Muerto(int32_t tipo);
    void ASkContinue();
    void ContinuaVida();
    void NoQuiereVideo();
    void SiQuiereVideo();
    void Comenzamos();
    // Restart after a noise: black, the player back at checkpoint 1, a new start.
    platform::Routine RestarThus();
    void GameOver(int32_t tipo);
    void GoodEnding();
    void BadEnding();
    void LanzaBadEnding();
    void ActGameOver();
    void ToMenu();

    // Other.
    void PauseGame();
    void ResumeGame();
    void AskPowerUp();
    void PowerUpClaim(int32_t tipo);
    void ActivaVntVideo();
    void QuitaVideos();
    void GestorLuces(bool estado);
    void QuitaRate();
    void Rateanos();
    void ExitApp();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The restart: the level core reloads the player, timeFade seconds of black, the
    // music, the enemies, the overlay out, then AfterInicio.
    platform::Routine StartParty();
    // The hint timer.
    platform::Routine QuitaTexto();
    // Gives the touch controls back 3 s after a cutscene ends (porRuido).
    platform::Routine ResetRuido();

    // Puts a hint on the line and restarts the hint timer.
    void ShowHint(const std::string& text);
    void ClearCutscenePlayed();
    // The overlay's black panel, when there is an overlay.
    orvane::UIEffects* Overlay() const;
    void SetLook(bool canLook);
    void SetPickupCamera(bool on);
    void SetSkipButton(bool shown);
    void SetOverlayOrder(int order);

    static GameGestor* instance;
};
