#pragma once
// Sight by rays from the eyes to the player's body and feet, within a view cone and
// the sight distance; a touch from behind counts. seeFoot and seeHead live on the
// shared asset: a detection outside the cone persists for every entity using it
// until a reset clears them.

#include "ai/Decision.h"

#include <cstdint>

class LookDecision : public Decision {
public:
    int32_t layerPlayer = 10;  // the player's visible layer
    int myLayerMask = 0;       // layers the rays ignore
    bool seeFoot = false;
    bool seeHead = false;

    bool Decide(StateController& controller) override;

protected:
    // The player is detected: where to chase, the alert sound, the flags.
    virtual void PasaPosicion(StateController& controller);
    // The flags of a detection: the controller's, the director's, the last seen point.
    static void MarkDetected(StateController& controller);

private:
    bool CanSeeTarget(StateController& controller);
};
