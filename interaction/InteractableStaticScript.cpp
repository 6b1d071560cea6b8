/*
 * Marks its object as STATIC, for which the manager calls interact() even when the hand is full
 * and holding is disallowed.
 */
#include "interaction/InteractableStaticScript.h"

#include "platform/core/Reflection.h"

namespace orvane {

void InteractableStaticScript::Awake() {
    interactionType = eInteractionType::STATIC;
}

VELMOOR_COMPONENT(InteractableStaticScript, BaseInteraccion) {
    type.Field("canInteractWithWhileHoldingObject",
               &InteractableStaticScript::canInteractWithWhileHoldingObject);
}

}  // namespace orvane
