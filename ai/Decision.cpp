/*
 * Registers the decision base that concrete decisions name as their parent type.
 */
#include "ai/Decision.h"

VELMOOR_ASSET(Decision, platform::Asset) {}
