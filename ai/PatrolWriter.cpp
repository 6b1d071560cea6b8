/*
 * Walks a route in random order, changing its goal on arrival and staying in the same state
 * throughout.
 */
#include "ai/PatrolWriter.h"

#include "ai/AiQueries.h"
#include "ai/StateController.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

void PatrolWriter::Act(StateController& controller) {
    Patrol(controller);
}

void PatrolWriter::Patrol(StateController& controller) {
    platform::NavMeshAgent& agent = *controller.agent;
    const int count = static_cast<int>(controller.WayPointBase.size());
    // With three points, an index of 3 or -1 falls back to 0. The route must hold at least one
    // point.
    if (controller.nextWayPoint < 0 || controller.nextWayPoint >= count) controller.nextWayPoint = 0;
    ai_queries::HeadFor(agent, controller.WayPointBase[controller.nextWayPoint]->position());
    agent.isStopped = false;
    if (!ai_queries::Arrived(agent)) return;
    // The index drawn earlier becomes the goal before its successor is drawn; the agent is sent
    // there on the next tick.
    controller.nextWayPoint = destPoint;
    destPoint = ai_queries::DrawOtherRoutePoint(controller, destPoint);
}

VELMOOR_ASSET(PatrolWriter, AiAction) {
    type.Field("destPoint", &PatrolWriter::destPoint);
}
