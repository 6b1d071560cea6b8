#pragma once
// Marks a Smiler's chaser object in level content; it has no behaviour.

#include "platform/core/Component.h"

class ChaseSmiler : public platform::Behaviour {};
