#pragma once
// The level core: one per level scene, reached through Instance(). At creation it
// builds the level's runtime objects from templates, in a fixed order (pause menu, UI
// event system, input manager, player, touch HUD, overlay, interaction core), lets
// the game controller take its references, readies the camera and hands over to the
// level controller's InicioCasa(). It also puts the player (and the camera) at the
// level's start point, at the checkpoint a visit starts from.
//
// It does all that as it wakes, reaching the game controller and the sound manager
// through their singletons, so a level scene lists the "LevelCore" template (this
// core with its GestorCasa) after them; last is simplest, since the opening touches
// the scene's own objects too.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneFile.h"

#include <cstdint>

class GestorMapa;

namespace orvane {

class PlayerStart;

class OrvCore : public platform::Behaviour {
public:
    static OrvCore* Instance() { return instance; }

    platform::TemplateRef eventSystemTemplate;
    platform::TemplateRef interactionCoreTemplate;  // the interaction manager with the inventory
    platform::TemplateRef InGameHud;                // the touch HUD
    platform::TemplateRef InGameHudPc;              // a desktop HUD; not used
    platform::TemplateRef MenuHud;                  // the overlay
    platform::TemplateRef MenuPausa;                // the pause menu
    // The player. The player it makes is found through OrviPlayer::Instance().
    platform::TemplateRef ThePlayer;
    platform::TemplateRef TheCamCtlr;  // not used
    platform::TemplateRef inputManagerTemplate;
    bool initialized = false;
    platform::Ref<PlayerStart> puntoIni;     // the level's start point
    platform::Ref<GestorMapa> mGestorLevel;  // the level controller

    // Builds the level (the creation order above), then hands over to the level controller.
    void GameStart();
    void initialize();
    // The player at the start point moved to checkpoint 0 (level start), 1 (return to
    // the main area) or 2 (the hub).
    void ColocaPlayer();
    void BackToVelmoor();
    void BackToHub();
    // The player and the camera back at the start point, with the look off meanwhile.
    void Reload();

    void Awake() override;
    void OnDestroy() override;

private:
    // The start point moved to a checkpoint, and the player put there.
    void PlacePlayerAt(int32_t checkpoint);
    // Gives the player's (or the camera's) object the start point's pose.
    void MoveToStart(platform::Component* part) const;

    static OrvCore* instance;
};

}  // namespace orvane
