#pragma once
// Look around on the spot for the stats' search duration.

#include "ai/Decision.h"

class ScanDecision : public Decision {
public:
    bool Decide(StateController& controller) override;

private:
    void Scan(StateController& controller);
};
