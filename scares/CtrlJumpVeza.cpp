/*
 * Wakes a chaser in timed steps and ties the shared kill to it, with the camera aimed at manos.
 * Despertar leads to the patrol state, while ChaseTotal sets up the AI directly. Start saves the
 * pose that ResetAgent goes back to, after the base has gathered the references the other methods
 * test before use.
 */
#include "scares/CtrlJumpVeza.h"

#include "ai/StateController.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/nav/NavMeshAgent.h"
#include "player/CamController.h"

void CtrlJumpVeza::Start() {
    CtrlJumpscare::Start();
    posInicial = transform()->position();
    rotaInicial = transform()->eulerAngles();
}

void CtrlJumpVeza::ChaseTotal() {
    platform::Debug::Log("Comienza el chase total");
    // ResetChaserTo ends with the same call, so a fresh chase and a new attempt set up the AI
    // alike.
    if (mCtroler) mCtroler->SetupAI();
}

void CtrlJumpVeza::ResetAgent() {
    ResetChaserTo(posInicial, rotaInicial);
}

void CtrlJumpVeza::Jumpscare1() {
    if (!gameCamera) return;
    gameCamera->canLook = false;
    gameCamera->jumpscare = true;
    gameCamera->target = manos;
}

void CtrlJumpVeza::MiraManos() {
    // Aims the view without touching canLook or jumpscare, so it can be called apart from the
    // attack.
    if (gameCamera) gameCamera->target = manos;
}

void CtrlJumpVeza::QuitaRigid() {
    KnockDown();
}

void CtrlJumpVeza::FinJump() {
    DieAndFadeOut();
}

void CtrlJumpVeza::Despertar() {
    StartCoroutine(WakeUp(), "WakeUp");
}

platform::Routine CtrlJumpVeza::WakeUp() {
    co_await platform::WaitForSeconds{1.0f};
    // The agent is switched on a second ahead of the patrol, so that state does not begin with the
    // agent still off.
    if (mCtroler && mCtroler->agent) mCtroler->agent->SetEnabled(true);
    co_await platform::WaitForSeconds{1.0f};
    // Reached 1.0 + 1.0 = 2.0 s after Despertar, which itself returns at once.
    if (mCtroler) mCtroler->TransitionToState(mCtroler->StPatrol.get());
}

void CtrlJumpVeza::SoundPisada() {
    Footstep(walkVeza);
}

VELMOOR_COMPONENT(CtrlJumpVeza, CtrlJumpscare) {
    type.Field("cabeza", &CtrlJumpVeza::cabeza)
        .Field("manos", &CtrlJumpVeza::manos)
        .Field("destinoBossPuente", &CtrlJumpVeza::destinoBossPuente)
        .Field("posRoomGuard", &CtrlJumpVeza::posRoomGuard)
        .Field("posInicial", &CtrlJumpVeza::posInicial)
        .Field("rotaInicial", &CtrlJumpVeza::rotaInicial)
        .Field("walkVeza", &CtrlJumpVeza::walkVeza)
        .Operation("ChaseTotal", &CtrlJumpVeza::ChaseTotal)
        .Operation("MiraManos", &CtrlJumpVeza::MiraManos)
        .Operation("QuitaRigid", &CtrlJumpVeza::QuitaRigid)
        .Operation("FinJump", &CtrlJumpVeza::FinJump)
        .Operation("Despertar", &CtrlJumpVeza::Despertar)
        .Operation("SoundPisada", &CtrlJumpVeza::SoundPisada);
}
