#pragma once
// Keeps a cutscene trigger armed only while the player stands in this zone.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class OrvEventTrigger;

class GestorTrigger : public platform::Behaviour {
public:
    platform::Ref<OrvEventTrigger> activaCine;
    bool estuvoDentro = false;  // the player was in the zone at the last report

    void estaDentro(bool inside);
    // Disarms the trigger when the player was inside.
    void CheckSiEntro();
};
