/*
 * Keeps an entity walking to its current route point and prepares the pause there. The
 * controller's nextWayPoint is the present goal, while destPoint holds the draw that follows it.
 * Arrival changes neither index nor state; it halts the animation and passes on the point's wait
 * time.
 */
#include "ai/PatrolAction.h"

#include "ai/AiQueries.h"
#include "ai/AnimController.h"
#include "ai/StateController.h"
#include "ai/WayPoint.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

void PatrolAction::Act(StateController& controller) {
    Patrol(controller);
}

void PatrolAction::Patrol(StateController& controller) {
    platform::NavMeshAgent& agent = *controller.agent;
    const int count = static_cast<int>(controller.WayPointBase.size());
    if (agent.pathStatus() != platform::NavMeshPathStatus::PathComplete) {
        // The reserve is used before it is redrawn: with destPoint 5, point 5 becomes the goal and
        // a new reserve is drawn.
        controller.nextWayPoint = destPoint;
        destPoint = ai_queries::DrawOtherRoutePoint(controller, destPoint);
    }
    if (controller.nextWayPoint >= 0 && controller.nextWayPoint < count)
        ai_queries::HeadFor(agent, controller.WayPointBase[controller.nextWayPoint]->position());
    controller.thisWaypoint = controller.WayPointBase[controller.nextWayPoint]->GetComponent<WayPoint>();
    agent.isStopped = false;
    if (!ai_queries::Arrived(agent)) return;
    if (controller.animCtrl) controller.animCtrl->Parado();
    if (controller.thisWaypoint) controller.waitInPose = controller.thisWaypoint->waitTime;
}

VELMOOR_ASSET(PatrolAction, AiAction) {
    type.Field("destPoint", &PatrolAction::destPoint);
}
