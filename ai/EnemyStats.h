#pragma once
// Per-kind tuning of an entity, a shared asset ("ai/stats/Smiler"): every entity
// that names it reads, and the visibility decision writes, the same walkSpeed.

#include "platform/core/Asset.h"

#include <cstdint>

class EnemyStats : public platform::Asset {
public:
    float attackRange = 0.0f;        // horizontal distance at which a chase turns into the kill
    int32_t lookRange = 0;           // sight distance; also the scan's turn speed, degrees per second
    float fieldOfViewRange = 60.0f;  // half-angle of the view cone, degrees
    float searchDuration = 0.0f;     // the scan's length, seconds
    int32_t timeStun = 0;            // stun seconds added by power-up 1
    float walkSpeed = 2.0f;          // patrol and chase speed
};
