#pragma once
// An instant death placed by level content: the player's own death, counted, into
// the continue offer.

#include "platform/core/Component.h"

class TrigerMuerto : public platform::Behaviour {
public:
    void AutoActivation();
};
