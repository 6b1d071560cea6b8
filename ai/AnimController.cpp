#include "ai/AnimController.h"

#include "ai/StateController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "player/ControlPlayer.h"
#include "scares/JumpScare.h"

void AnimController::Awake() {}
void AnimController::Start() {}

void AnimController::ResetAllTriggersExcept(std::string) {}
void AnimController::NewTrigger(std::string) {}
void AnimController::Parado() {}
void AnimController::Andar() {}
void AnimController::Correr() {}
void AnimController::Aturdida() {}
void AnimController::JumpSCare() {}
void AnimController::BreakDoor() {}
void AnimController::TalkRazev() {}
void AnimController::PlayBurn() {}
void AnimController::ReduceBurn() {}
void AnimController::AnimCrouch() {}
void AnimController::SimpleJump() {}
void AnimController::TurnFront() {}
void AnimController::TurnBack() {}
void AnimController::AnimEscala() {}
void AnimController::MeteNegro() {}
void AnimController::SueltaCam() {}
void AnimController::Aterriza() {}
void AnimController::AnimaSoundWalk() {}

VELMOOR_COMPONENT(AnimController, platform::Behaviour) {
    type.Field("animator", &AnimController::animator)
        .Field("miStCtrl", &AnimController::miStCtrl)
        .Field("mJump", &AnimController::mJump)
        .Field("acciones", &AnimController::acciones)
        .Field("patrol", &AnimController::patrol)
        .Field("jumpTaunt", &AnimController::jumpTaunt)
        .Field("jumpKill", &AnimController::jumpKill)
        .Operation("ResetAllTriggersExcept", &AnimController::ResetAllTriggersExcept)
        .Operation("NewTrigger", &AnimController::NewTrigger)
        .Operation("Parado", &AnimController::Parado)
        .Operation("Andar", &AnimController::Andar)
        .Operation("Correr", &AnimController::Correr)
        .Operation("Aturdida", &AnimController::Aturdida)
        .Operation("JumpSCare", &AnimController::JumpSCare)
        .Operation("BreakDoor", &AnimController::BreakDoor)
        .Operation("TalkRazev", &AnimController::TalkRazev)
        .Operation("PlayBurn", &AnimController::PlayBurn)
        .Operation("ReduceBurn", &AnimController::ReduceBurn)
        .Operation("AnimCrouch", &AnimController::AnimCrouch)
        .Operation("SimpleJump", &AnimController::SimpleJump)
        .Operation("TurnFront", &AnimController::TurnFront)
        .Operation("TurnBack", &AnimController::TurnBack)
        .Operation("AnimEscala", &AnimController::AnimEscala)
        .Operation("MeteNegro", &AnimController::MeteNegro)
        .Operation("SueltaCam", &AnimController::SueltaCam)
        .Operation("Aterriza", &AnimController::Aterriza)
        .Operation("AnimaSoundWalk", &AnimController::AnimaSoundWalk);
}
