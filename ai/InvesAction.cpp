/*
 * Ends an investigation in one of two ways. A partial path sends the entity back to patrol, bound
 * for WayPointBase[1]; arrival within kAtThePoint halts it in the pose state with a wait time set.
 * The investigated point must already be the agent's destination.
 */
#include "ai/InvesAction.h"

#include "ai/AiQueries.h"
#include "ai/AnimController.h"
#include "ai/StateController.h"
#include "audio_fx/SoundManager.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

namespace {
constexpr float kAtThePoint = 0.6f;
constexpr float kPoseAtThePoint = 4.0f;
}  // namespace

void InvesAction::Act(StateController& controller) {
    Investiga(controller);
}

void InvesAction::Investiga(StateController& controller) {
    platform::NavMeshAgent& agent = *controller.agent;
    if (agent.pathStatus() == platform::NavMeshPathStatus::PathPartial) {
        agent.SetDestination(controller.WayPointBase[1]->position());
        controller.TransitionToState(controller.StPatrol.get());
        if (SoundManager* sound = SoundManager::Instance()) sound->CambioAudio(false);
    }
    if (!ai_queries::Arrived(agent, kAtThePoint)) return;
    if (controller.animCtrl) controller.animCtrl->Parado();
    controller.waitInPose = kPoseAtThePoint;
    // Entering the pose state sets the agent's speed to 0, so this destination waits until the
    // speed is restored.
    agent.SetDestination(controller.WayPointBase[1]->position());
    controller.TransitionToState(controller.StPose.get());
}

VELMOOR_ASSET(InvesAction, AiAction) {}
