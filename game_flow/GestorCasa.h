#pragma once
// The level controller of the ordinary levels and of the main area: the opening (the
// main menu, the intro cinematic with its skip button, or a return to the hub or the
// main area), the exit door drawn for this visit, the start of play through the game
// controller's restart, the guide-path offer, and the ways out of the level (next
// level, hub, main area, endings).
//
// The level's content calls the rest: the main menu's new game LanzaIntro, the intro
// director's end OnFinishIntro, exit doors LoadNivel, BackToHub or BackToVelmoor. A
// cinematic's "Camera" track left unbound in the scene moves the player camera,
// which the level core makes at run time.

#include "game_flow/GestorMapa.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

class CollectableSpawner;

namespace platform {
class Button;
class Canvas;
class CutsceneCameraSwitch;
class GameObject;
class PlayableDirector;
}  // namespace platform

namespace orvane {
class OrvCore;
}

class GestorCasa : public GestorMapa {
public:
    platform::Ref<platform::PlayableDirector> cineIntro;   // the intro cinematic
    platform::Ref<platform::PlayableDirector> goodEnding;  // the good-ending cinematic
    // The cutscene camera switch: on while a cinematic drives the camera, off in play.
    // Left empty, it is the player camera's own, taken when the level opens.
    platform::Ref<platform::CutsceneCameraSwitch> mBrain;
    platform::Ref<platform::GameObject> doorGoal;              // the exit door chosen for this visit
    int32_t jugadas = 0;                                       // held, read by nothing
    bool saltavideo = false;                                   // held, read by nothing
    int32_t level = 0;                                         // held, read by nothing
    std::string nextLevel = "Nivel1";                          // the scene LoadNivel leaves for
    platform::Ref<platform::GameObject> linterna;              // the flashlight lying in the main area
    std::vector<platform::Ref<platform::GameObject>> salidas;  // candidate exit doors, inactive until chosen
    std::vector<platform::Ref<platform::GameObject>> redDoor;  // candidate red doors
    bool randomRedDoor = false;                                // activate one drawn red door
    platform::Ref<platform::Button> skipBtn;                   // the overlay's skip button
    platform::Ref<CollectableSpawner> myPath;                  // the guide-path spawner
    platform::Ref<platform::GameObject> mapViewer;             // activated when play starts
    platform::Ref<platform::Canvas> mMainMenu;                 // the main menu of the main area
    platform::Ref<platform::Button> btnRevealPath;             // the HUD's guide-path button

    void InicioCasa() override;
    void OnFinishIntro() override;
    void ComienzaCasa() override;
    void VideoVistoPAth() override;

    void AskRevealPAth();
    void ActivaMapPath();
    void CogeRef();
    void LanzaIntro();
    void ComunCine();
    void SustoUno();
    void FinishSusto();
    // Waits 8 s, then shows the hint "lv1step3".
    platform::Routine NexMsg();
    void DameFadeOut();
    void LoadNivel();
    // Back to the hub with `levelDone` marked as finished.
    void BackToHub(int32_t levelDone);
    // Back to the main area, with the good-ending cinematic pending or not.
    void BackToVelmoor(bool goodEndingPending);
    void BackToPark();
    void FinProvisional();
    void SalidaCasa();
    // After the good-ending cinematic: on to the ending scene and its final pages.
    void LanzaFinal();

private:
    void OpenMainArea();
    // Back in the main area: the player put at its checkpoint, then play as after the intro.
    void ResumePlayAt(void (orvane::OrvCore::*placePlayer)());
    void SetCutsceneCamera(bool on);
    // Plays a cinematic; an unbound camera track takes the camera of mBrain.
    void PlayCinematic(const platform::Ref<platform::PlayableDirector>& cinematic);
    // Leaves for `scene` through the level loader.
    void Leave(const std::string& scene);
};
