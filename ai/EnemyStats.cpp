/*
 * Exposes the tuning fields by name, so each kind's asset can replace the defaults given in the
 * class.
 */
#include "ai/EnemyStats.h"

VELMOOR_ASSET(EnemyStats, platform::Asset) {
    type.Field("attackRange", &EnemyStats::attackRange)
        .Field("lookRange", &EnemyStats::lookRange)
        .Field("fieldOfViewRange", &EnemyStats::fieldOfViewRange)
        .Field("searchDuration", &EnemyStats::searchDuration)
        .Field("timeStun", &EnemyStats::timeStun)
        .Field("walkSpeed", &EnemyStats::walkSpeed);
}
