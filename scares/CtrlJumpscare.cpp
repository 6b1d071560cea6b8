/*
 * Holds the steps that scripted chasers share, each passing over any singleton or reference that
 * is absent. Start finds the entity's own controller, the camera and the player, and the other
 * steps work on those, so a derived Start must call this one. KnockDown and DieAndFadeOut are
 * separate calls; the second leaves a coroutine running that ends by giving the view back.
 */
#include "scares/CtrlJumpscare.h"

#include "ai/StateController.h"
#include "audio_fx/SoundManager.h"
#include "game_flow/MenuHUD.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/nav/NavMeshAgent.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "ui/UIEffects.h"

void CtrlJumpscare::Start() {
    mCtroler = GetComponent<StateController>();
    gameCamera = orvane::CamController::Instance();
    if (orvane::OrviPlayer* orvi = orvane::OrviPlayer::Instance()) {
        player = orvi->gameObject();
        mCtrl = orvi->GetComponent<orvane::ControlPlayer>();
    }
}

void CtrlJumpscare::ResetChaserTo(const platform::Vec3& position, const platform::Vec3& rotation) {
    StateController* brain = mCtroler.get();
    if (!brain || !brain->gameObject()->activeInHierarchy()) return;
    // The position is put back only through an enabled agent: Warp keeps the agent's own position
    // in step with the move.
    if (platform::NavMeshAgent* agent = brain->agent.get(); agent && agent->enabled()) {
        agent->Warp(position);
        agent->transform()->SetEulerAngles(rotation);
    }
    // The agent may sit on another object than this one, so both transforms are turned.
    transform()->SetEulerAngles(rotation);
    // Comes last so that the AI is set up from the restored pose.
    brain->SetupAI();
}

void CtrlJumpscare::KnockDown() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundSonido("golpe");
    if (gameCamera) gameCamera->PrevJump();
}

void CtrlJumpscare::DieAndFadeOut() {
    if (player)
        if (auto* salud = player->GetComponent<orvane::Salud>()) salud->MueroRestart();
    // Started even when no player or Salud was found, so the camera still gets its AfterJump.
    StartCoroutine(FadeOutAfterDeath(), "FadeOutAfterDeath");
}

platform::Routine CtrlJumpscare::FadeOutAfterDeath() {
    co_await platform::WaitForSeconds{2.2f};
    if (MenuHUD* menu = MenuHUD::Instance())
        if (menu->FadeBackBlack) menu->FadeBackBlack->DoFadeIn();
    // The audio and camera changes wait for the fade to get under way and come 2.2 + 0.8 = 3.0 s
    // after the death.
    co_await platform::WaitForSeconds{0.8f};
    if (SoundManager* sounds = SoundManager::Instance()) sounds->CambioAudio(false);
    if (gameCamera) gameCamera->AfterJump();
}

void CtrlJumpscare::Footstep(const std::string& sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundSonido3D(sound, gameObject());
}

VELMOOR_COMPONENT(CtrlJumpscare, platform::Behaviour) {
    type.Field("mCtroler", &CtrlJumpscare::mCtroler)
        .Field("gameCamera", &CtrlJumpscare::gameCamera)
        .Field("mCtrl", &CtrlJumpscare::mCtrl)
        .Field("player", &CtrlJumpscare::player)
        .Operation("Jumpscare1", &CtrlJumpscare::Jumpscare1)
        .Operation("ResetAgent", &CtrlJumpscare::ResetAgent);
}
