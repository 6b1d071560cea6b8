#pragma once
// What the decisions and actions ask of the world, in one place: where the player
// and his feet are, whether an agent has arrived, where a route goes next.

#include "platform/math/Math.h"

#include <cstdint>

namespace platform {
class NavMeshAgent;
struct RaycastHit;
}  // namespace platform
class StateController;

namespace ai_queries {

// The player's position and feet; the origin without a player.
platform::Vec3 PlayerPosition();
platform::Vec3 PlayerFeet();
// A sight ray from an entity's eyes: every layer but `ignoredLayers`, and through
// trigger volumes, which mark zones of the level and hide nothing.
bool SightRay(const platform::Vec3& from, const platform::Vec3& direction, float length, int ignoredLayers,
              platform::RaycastHit& hit);
// Remaining distance within `within` and no path being planned.
bool Arrived(const platform::NavMeshAgent& agent, float within);
bool Arrived(const platform::NavMeshAgent& agent);
// Heads the agent for `target`. A path already planned or being planned to the same
// point is kept (the mesh re-plans it when it changes), so asking every tick costs
// nothing.
void HeadFor(platform::NavMeshAgent& agent, const platform::Vec3& target);
// A route point drawn at random, other than `current`. A route of fewer than two
// points has no other one: `current` comes back.
int32_t DrawOtherRoutePoint(const StateController& controller, int32_t current);

}  // namespace ai_queries
