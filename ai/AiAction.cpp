/*
 * Registers the action base that concrete actions name as their parent type.
 */
#include "ai/AiAction.h"

VELMOOR_ASSET(AiAction, platform::Asset) {}
