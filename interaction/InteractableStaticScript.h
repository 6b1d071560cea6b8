#pragma once
// An object that only shows a label; using it calls its interact().

#include "interaction/BaseInteraccion.h"

namespace orvane {

class InteractableStaticScript : public BaseInteraccion {
public:
    bool canInteractWithWhileHoldingObject = true;

    void Awake() override;
    bool interactionsAllowedWhenHoldingObject() override { return canInteractWithWhileHoldingObject; }
};

}  // namespace orvane
