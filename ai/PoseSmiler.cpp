#include "ai/PoseSmiler.h"

#include "ai/StateController.h"

void PoseSmiler::Act(StateController&) {}

VELMOOR_ASSET(PoseSmiler, AiAction) {}
