/*
 * Sets an entity's pace from whether it is being watched, and answers true when it is watched and
 * within reach.
 */
#include "ai/MeVeDecision.h"

#include "ai/AiQueries.h"
#include "ai/EnemyStats.h"
#include "ai/StateController.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

namespace {
constexpr float kWatchedSpeed = 1.0f;
constexpr float kUnwatchedSpeed = 5.5f;
constexpr float kWatchedReach = 10.0f;  // watched, it answers only this close
}  // namespace

bool MeVeDecision::Decide(StateController& controller) {
    const bool watched = controller.nosestaviendo;
    distancia = GetDistancePlayer(controller.transform()->position(), ai_queries::PlayerPosition());
    const float speed = watched ? kWatchedSpeed : kUnwatchedSpeed;
    if (controller.agent) controller.agent->speed = speed;
    // Entering chase or patrol copies walkSpeed to the agent, so without this write the next entry
    // would bring back the old pace.
    if (controller.enemyStats) controller.enemyStats->walkSpeed = speed;
    // Watched at 8 units gives true; unwatched at 8, or watched at 12, gives false.
    return watched && distancia <= kWatchedReach;
}

float MeVeDecision::GetDistancePlayer(platform::Vec3 a, platform::Vec3 b) {
    return StateController::GetDistancePlayer(a, b);
}

VELMOOR_ASSET(MeVeDecision, Decision) {
    type.Field("distancia", &MeVeDecision::distancia);
}
