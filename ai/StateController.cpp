#include "ai/StateController.h"

#include "ai/AnimController.h"
#include "ai/EnemyStats.h"
#include "ai/LookAt.h"
#include "ai/LookDecision.h"
#include "ai/State.h"
#include "ai/WayPoint.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Renderer.h"
#include "scares/JumpScare.h"

void StateController::Awake() {}
void StateController::OnEnable() {}
void StateController::Start() {}
void StateController::Update() {}
void StateController::LateUpdate() {}

void StateController::TransitionToState(State*) {}
bool StateController::CheckIfCountDownElapsed(float) {
    return false;
}
void StateController::CalculatePath(platform::Vec3) {}
float StateController::GetDistancePlayer(platform::Vec3, platform::Vec3) {
    return 0.0f;
}
void StateController::StateDefault() {}
void StateController::SetupAI() {}
void StateController::ResetSee() {}
void StateController::Investiga(platform::Transform*) {}
void StateController::PasaDelPlayer() {}
void StateController::FinPoseMuevete() {}
void StateController::Aturdida() {}
void StateController::WaitAturdida() {}
void StateController::ReanudaStun() {}
void StateController::Disparado() {}
void StateController::DetenteAgent() {}
void StateController::AbrePuerta() {}
void StateController::Cinematica() {}
void StateController::SoloCinematico() {}
void StateController::FinCinematica() {}
void StateController::DaleKill() {}

void StateController::AttackActivado(bool) {}
void StateController::KeepPatrol() {}
void StateController::ResetComun() {}
void StateController::EstaKo() {}
void StateController::ActRagDoll() {}
void StateController::SigoMirando() {}
void StateController::ResetPathLater() {}
void StateController::CanSeeTarget() {}
void StateController::SlowlyPollTheVisibilityOfSingleRenderer() {}
platform::Routine StateController::ReStunned() {
    co_return;
}
platform::Routine StateController::Revivir() {
    co_return;
}
platform::Routine StateController::ReactivaAbrir() {
    co_return;
}

VELMOOR_COMPONENT(StateController, platform::Behaviour) {
    type.Field("enemyStats", &StateController::enemyStats)
        .Field("eyes", &StateController::eyes)
        .Field("cintura", &StateController::cintura)
        .Field("agent", &StateController::agent)
        .Field("WayPointBase", &StateController::WayPointBase)
        .Field("puntoCinema", &StateController::puntoCinema)
        .Field("initialState", &StateController::initialState)
        .Field("remainState", &StateController::remainState)
        .Field("StPatrol", &StateController::StPatrol)
        .Field("StChase", &StateController::StChase)
        .Field("StInvest", &StateController::StInvest)
        .Field("StPose", &StateController::StPose)
        .Field("StCinema", &StateController::StCinema)
        .Field("angularSpeed", &StateController::angularSpeed)
        .Field("damping", &StateController::damping)
        .Field("TEST_PERIOD", &StateController::TEST_PERIOD)
        .Field("RendererPolledForVisibilty", &StateController::RendererPolledForVisibilty)
        .Field("activadoLookHead", &StateController::activadoLookHead)
        .Field("myLayerMask", &StateController::myLayerMask)
        .Field("realTimeStun", &StateController::realTimeStun)
        .Field("lookRange", &StateController::lookRange)
        .Field("currentState", &StateController::currentState)
        .Field("stateTimeElapsed", &StateController::stateTimeElapsed)
        .Field("nextWayPoint", &StateController::nextWayPoint)
        .Field("thisWaypoint", &StateController::thisWaypoint)
        .Field("waitInPose", &StateController::waitInPose)
        .Field("pointInvest", &StateController::pointInvest)
        .Field("lstPointSee", &StateController::lstPointSee)
        .Field("aiActive", &StateController::aiActive)
        .Field("playerDetected", &StateController::playerDetected)
        .Field("atacando", &StateController::atacando)
        .Field("golpeando", &StateController::golpeando)
        .Field("hasFiredOne", &StateController::hasFiredOne)
        .Field("havePath", &StateController::havePath)
        .Field("isOpening", &StateController::isOpening)
        .Field("customRota", &StateController::customRota)
        .Field("canLookPlayer", &StateController::canLookPlayer)
        .Field("nosestaviendo", &StateController::nosestaviendo)
        .Field("gameCamera", &StateController::gameCamera)
        .Field("mPlayer", &StateController::mPlayer)
        .Field("mJump", &StateController::mJump)
        .Field("animCtrl", &StateController::animCtrl)
        .Field("mAnim", &StateController::mAnim)
        .Field("mHeadCtrl", &StateController::mHeadCtrl)
        .Field("mLookDeci", &StateController::mLookDeci)
        .Field("forwardpos", &StateController::forwardpos)
        .Operation("TransitionToState", &StateController::TransitionToState)
        .Operation("CheckIfCountDownElapsed", &StateController::CheckIfCountDownElapsed)
        .Operation("StateDefault", &StateController::StateDefault)
        .Operation("SetupAI", &StateController::SetupAI)
        .Operation("ResetSee", &StateController::ResetSee)
        .Operation("Investiga", &StateController::Investiga)
        .Operation("PasaDelPlayer", &StateController::PasaDelPlayer)
        .Operation("FinPoseMuevete", &StateController::FinPoseMuevete)
        .Operation("Aturdida", &StateController::Aturdida)
        .Operation("WaitAturdida", &StateController::WaitAturdida)
        .Operation("ReanudaStun", &StateController::ReanudaStun)
        .Operation("Disparado", &StateController::Disparado)
        .Operation("DetenteAgent", &StateController::DetenteAgent)
        .Operation("AbrePuerta", &StateController::AbrePuerta)
        .Operation("Cinematica", &StateController::Cinematica)
        .Operation("SoloCinematico", &StateController::SoloCinematico)
        .Operation("FinCinematica", &StateController::FinCinematica)
        .Operation("DaleKill", &StateController::DaleKill)
        .Operation("SetStats", &StateController::SetStats)
        .Operation("Stunned", &StateController::Stunned)
        .Operation("AttackActivado", &StateController::AttackActivado)
        .Operation("SigoMirando", &StateController::SigoMirando)
        .Operation("ResetPathLater", &StateController::ResetPathLater)
        .Operation("CanSeeTarget", &StateController::CanSeeTarget)
        .Operation("SlowlyPollTheVisibilityOfSingleRenderer",
                   &StateController::SlowlyPollTheVisibilityOfSingleRenderer);
}
