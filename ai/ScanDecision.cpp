/*
 * Stops the agent, turns the entity on the spot and answers true when the search time is up.
 */
#include "ai/ScanDecision.h"

#include "ai/EnemyStats.h"
#include "ai/StateController.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

bool ScanDecision::Decide(StateController& controller) {
    Scan(controller);
    // Without stats the duration is 0, so the first call already answers true.
    return controller.CheckIfCountDownElapsed(controller.enemyStats ? controller.enemyStats->searchDuration
                                                                    : 0.0f);
}

void ScanDecision::Scan(StateController& controller) {
    if (controller.agent) controller.agent->isStopped = true;
    // The sight distance doubles as the turning rate: 20 gives 20 degrees a second.
    const float degreesPerSecond =
        controller.enemyStats ? static_cast<float>(controller.enemyStats->lookRange) : 0.0f;
    controller.transform()->Rotate(
        platform::Vec3(0.0f, degreesPerSecond * platform::Time::deltaTime(), 0.0f));
}

VELMOOR_ASSET(ScanDecision, Decision) {}
