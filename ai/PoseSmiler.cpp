/*
 * Turns the entity to the player on each tick, leaving its rotation alone without one.
 */
#include "ai/PoseSmiler.h"

#include "ai/StateController.h"
#include "platform/core/Transform.h"
#include "player/OrviPlayer.h"

void PoseSmiler::Act(StateController& controller) {
    if (orvane::OrviPlayer* player = orvane::OrviPlayer::Instance())
        controller.transform()->LookAt(*player->transform());
}

VELMOOR_ASSET(PoseSmiler, AiAction) {}
