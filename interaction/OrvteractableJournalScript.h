#pragma once
// A page of the journal lying in the world. It keeps the kind set in the scene and
// cannot be used with something in the hand.

#include "interaction/BaseInteraccion.h"

#include <string>

namespace orvane {

class OrvteractableJournalScript : public BaseInteraccion {
public:
    std::string postReadInteractionString;  // label once read, shown untranslated
    bool hasBeenRead = false;

    bool interactionsAllowedWhenHoldingObject() override { return false; }

    // While it is being read its collider is off, so the look ray passes it by.
    void activateJournal();
    void deactivateJournal();

private:
    void SetColliderEnabled(bool on);
};

}  // namespace orvane
