/*
 * Answers questions about the player, sight, arrival and routes straight from the live objects.
 * Nothing is cached, so a result holds only for the moment of the call. HeadFor is the one that
 * gives the agent an order.
 */
#include "ai/AiQueries.h"

#include "ai/StateController.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "player/OrviPlayer.h"

using namespace platform;

namespace ai_queries {

Vec3 PlayerPosition() {
    orvane::OrviPlayer* player = orvane::OrviPlayer::Instance();
    return player ? player->transform()->position() : Vec3(0.0f);
}

Vec3 PlayerFeet() {
    orvane::OrviPlayer* player = orvane::OrviPlayer::Instance();
    if (!player) return Vec3(0.0f);
    return player->Pies ? player->Pies->position() : player->transform()->position();
}

bool SightRay(const Vec3& from, const Vec3& direction, float length, int ignoredLayers, RaycastHit& hit) {
    // The complement turns the ignored set into the set to hit: an ignoredLayers of 4 clears bit 2
    // alone.
    return Physics::Raycast(from, direction, hit, length, ~ignoredLayers, QueryTriggerInteraction::Ignore);
}

bool Arrived(const NavMeshAgent& agent, float within) {
    // The remaining distance does not describe a path still being planned, so a fresh order must
    // not count as an arrival.
    return agent.remainingDistance() <= within && !agent.pathPending();
}

bool Arrived(const NavMeshAgent& agent) {
    return Arrived(agent, agent.stoppingDistance);
}

void HeadFor(NavMeshAgent& agent, const Vec3& target) {
    // The limit is a squared distance: targets within 0.001 units count as the same point.
    if ((agent.hasPath() || agent.pathPending()) && Vec::SqrMagnitude(agent.destination() - target) < 1e-6f)
        return;
    agent.SetDestination(target);
}

int32_t DrawOtherRoutePoint(const StateController& controller, int32_t current) {
    const int count = static_cast<int>(controller.WayPointBase.size());
    // Without this return the loop below would never end on a route with a single point.
    if (count < 2) return current;
    int32_t drawn = current;
    while (drawn == current) {
        drawn = Random::Range(0, count);
        // Keeps the index valid even if a draw equals count.
        if (drawn >= count) drawn = 0;
    }
    return drawn;
}

}  // namespace ai_queries
