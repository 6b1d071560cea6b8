#include "ai/ChaseAction.h"

#include "ai/AiQueries.h"
#include "ai/EnemyStats.h"
#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "audio_fx/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

#include <string>

using namespace platform;

namespace {
constexpr float kLastSeenReached = 1.2f;  // at the last seen point with no sight of the player: give up
constexpr float kReaimBeyond = 2.0f;
constexpr float kReaimWhenWithin = 1.2f;
}  // namespace

void ChaseAction::Act(StateController& controller) {
    Chase(controller);
}

void ChaseAction::Chase(StateController& controller) {
    NavMeshAgent& agent = *controller.agent;
    const NavMeshPathStatus status = agent.pathStatus();
    if (status != NavMeshPathStatus::PathComplete && !agent.pathPending()) {
        Debug::Log(status == NavMeshPathStatus::PathPartial ? "perdido partial y" : "perdido invalida y");
        controller.TransitionToState(controller.StPose.get());
        controller.havePath = false;
        controller.PasaDelPlayer();
    }
    if (!controller.playerDetected) {
        if (!controller.golpeando &&
            GetDistancePlayer(agent.transform()->position(), controller.lstPointSee) < kLastSeenReached) {
            Debug::Log("perdido player y distance" + std::to_string(controller.lookRange));
            controller.waitInPose = 2.0f;
            agent.SetDestination(controller.WayPointBase[1]->position());
            controller.TransitionToState(controller.StCinema.get());
            if (GestorIA* director = GestorIA::Instance()) director->RemoveSmiler();
            if (SoundManager* sound = SoundManager::Instance()) sound->CambioAudio(false);
        }
        if (!controller.playerDetected) return;
    }
    if (agent.pathPending()) return;
    agent.isStopped = false;
    const Vec3 self = controller.transform()->position();
    if (controller.enemyStats &&
        GetDistancePlayer(self, ai_queries::PlayerPosition()) <= controller.enemyStats->attackRange)
        controller.atacando = true;
    const Vec3 feet = ai_queries::PlayerFeet();
    if (GetDistancePlayer(self, feet) > kReaimBeyond && agent.remainingDistance() < kReaimWhenWithin &&
        !agent.pathPending())
        controller.CalculatePath(feet);
}

float ChaseAction::GetDistancePlayer(Vec3 a, Vec3 b) {
    return StateController::GetDistancePlayer(a, b);
}

VELMOOR_ASSET(ChaseAction, AiAction) {}
