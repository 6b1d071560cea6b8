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
constexpr float kLastSeenReached = 1.2f;  // this near the last seen point with no sight of him: give up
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
        if (!controller.golpeando) GiveUpWhereTheWalkEnds(controller);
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

void ChaseAction::GiveUpWhereTheWalkEnds(StateController& controller) {
    NavMeshAgent& agent = *controller.agent;
    // Lost, the chaser walks on to where it was headed. It gives up at the last seen
    // point, or wherever that walk ends: short of the point (an older sighting, the
    // mesh ending by a wall) it would otherwise stand there chasing for good.
    const bool atLastSeen =
        GetDistancePlayer(agent.transform()->position(), controller.lstPointSee) < kLastSeenReached;
    if (!atLastSeen && !ai_queries::Arrived(agent)) return;
    Debug::Log("perdido player y distance" + std::to_string(controller.lookRange));
    controller.waitInPose = 2.0f;
    agent.SetDestination(controller.WayPointBase[1]->position());
    if (SoundManager* sound = SoundManager::Instance()) sound->CambioAudio(false);
    GestorIA* director = GestorIA::Instance();
    if (director && director->dropped && director->Controllers.get() == &controller) {
        controller.TransitionToState(controller.StCinema.get());
        director->RemoveSmiler();
    } else {
        // An entity the level placed itself has nowhere to vanish to: it goes home and
        // takes up its round again after the pose.
        controller.TransitionToState(controller.StPose.get());
    }
}

float ChaseAction::GetDistancePlayer(Vec3 a, Vec3 b) {
    return StateController::GetDistancePlayer(a, b);
}

VELMOOR_ASSET(ChaseAction, AiAction) {}
