/*
 * Holds the agent stopped while a pose lasts, adding frame time to stateTimeElapsed on each
 * evaluation. A waitInPose of 0 passes at once.
 */
#include "ai/WaitDecision.h"

#include "ai/StateController.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"

bool WaitDecision::Decide(StateController& controller) {
    if (!Waiting(controller)) return false;
    // The pose rotation is released only when the wait has ended.
    controller.customRota = false;
    return true;
}

bool WaitDecision::Waiting(StateController& controller) {
    if (controller.agent && controller.agent->enabled()) controller.agent->isStopped = true;
    controller.stateTimeElapsed += platform::Time::deltaTime();
    return controller.stateTimeElapsed >= controller.waitInPose;
}

VELMOOR_ASSET(WaitDecision, Decision) {}
