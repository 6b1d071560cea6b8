/*
 * Registers an empty component so that level content can attach it by name.
 */
#include "ai/ChaseSmiler.h"

#include "platform/core/Reflection.h"

VELMOOR_COMPONENT(ChaseSmiler, platform::Behaviour) {}
