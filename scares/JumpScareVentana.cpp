/*
 * Kills the player with a played timeline and a short coroutine. JumpVentana takes the controls,
 * marks the player as dying, starts the timeline and leaves the rest to FinSusto, which fades at
 * 0.65 s and brings the death and the continue at 1.1 s. FinJumpScare is a separate registered
 * operation that stops the timeline, switches the camera and plays the dying sound.
 */
#include "scares/JumpScareVentana.h"

#include "audio_fx/SoundManager.h"
#include "game_flow/GameGestor.h"
#include "game_flow/MenuHUD.h"
#include "platform/cinema/PlayableDirector.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "ui/UIEffects.h"

using platform::Debug;

void JumpScareVentana::JumpVentana() {
    Debug::Log("Jumpscare!");
    if (GameGestor* game = GameGestor::Instance()) game->MuertoQuitaControl();
    // Set here because MueroRestart is reached only after both waits in FinSusto.
    if (orvane::OrviPlayer* player = orvane::OrviPlayer::Instance()) player->muriendo = true;
    if (tmlJumpScare) tmlJumpScare->Play();
    if (orvane::CamController* cam = orvane::CamController::Instance()) cam->PrePreJump();
    StartCoroutine(FinSusto(), "FinSusto");
}

// Unlike an entity's kill, this death goes through the player's own death entry.
platform::Routine JumpScareVentana::FinSusto() {
    co_await platform::WaitForSeconds{0.65f};
    if (MenuHUD* menu = MenuHUD::Instance())
        if (menu->FadeBackBlack) menu->FadeBackBlack->DoFadeIn();
    co_await platform::WaitForSeconds{0.45f};
    // The player is looked up again after the waits; if it is gone, the continue is still offered.
    if (orvane::OrviPlayer* player = orvane::OrviPlayer::Instance())
        if (auto* salud = player->GetComponent<orvane::Salud>()) salud->MueroRestart();
    if (GameGestor* game = GameGestor::Instance()) game->Muerto(0);
}

void JumpScareVentana::FinJumpScare() {
    if (tmlJumpScare) tmlJumpScare->Stop();
    if (orvane::CamController* cam = orvane::CamController::Instance()) cam->Camarasuelo();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundSonido("dying");
}

VELMOOR_COMPONENT(JumpScareVentana, platform::Behaviour) {
    type.Field("tmlJumpScare", &JumpScareVentana::tmlJumpScare)
        .Operation("JumpVentana", &JumpScareVentana::JumpVentana)
        .Operation("FinJumpScare", &JumpScareVentana::FinJumpScare);
}
