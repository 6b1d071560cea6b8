/*
 * Holds the agent still on every tick of the state; both isStopped and speed are changed, so a
 * state that moves the entity afterwards must restore both.
 */
#include "ai/AttackAction.h"

#include "ai/StateController.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshAgent.h"

void AttackAction::Act(StateController& controller) {
    Attack(controller);
}

void AttackAction::Attack(StateController& controller) {
    platform::Debug::Log("Estado Ataque");
    controller.agent->isStopped = true;
    controller.agent->speed = 0.0f;
}

VELMOOR_ASSET(AttackAction, AiAction) {}
