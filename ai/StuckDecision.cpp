/*
 * Moves an entity on along its route once its agent has stood at zero velocity long enough. The
 * time is kept in the controller's stateTimeElapsed, which each call to Waiting advances by one
 * frame.
 */
#include "ai/StuckDecision.h"

#include "ai/AnimController.h"
#include "ai/StateController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

namespace {
constexpr float kStuckSeconds = 4.0f;
}

bool StuckDecision::Decide(StateController& controller) {
    platform::NavMeshAgent& agent = *controller.agent;
    // The order of the tests matters: Waiting adds to the clock, so moving frames add nothing,
    // while still frames during a door pause or a reaction count.
    if (agent.velocity() != platform::Vec3(0.0f) || !Waiting(controller) || controller.isOpening ||
        controller.hasFiredOne)
        return false;
    if (controller.animCtrl) controller.animCtrl->Parado();
    const int count = static_cast<int>(controller.WayPointBase.size());
    const bool headed = agent.SetDestination(controller.WayPointBase[controller.nextWayPoint]->position());
    // With three points and index 2, the agent heads for point 2 and the index wraps to 0.
    controller.nextWayPoint = (controller.nextWayPoint + 1) % count;
    platform::Debug::Log(std::string("atascado, al siguiente punto ") + (headed ? "True" : "False"));
    return true;
}

bool StuckDecision::Waiting(StateController& controller) {
    controller.stateTimeElapsed += platform::Time::deltaTime();
    return controller.stateTimeElapsed >= kStuckSeconds;
}

VELMOOR_ASSET(StuckDecision, Decision) {}
