#pragma once
// The Smiler's sight: the same rays as LookDecision, but a detection sets no chase
// destination and plays the asset's own alert sound.

#include "ai/LookDecision.h"

#include <string>

class LookDecisionSmiler : public LookDecision {
public:
    std::string alerta = "alerta";  // sound played on detection

protected:
    void PasaPosicion(StateController& controller) override;
};
