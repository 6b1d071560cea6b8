/*
 * Prepares an interactive object on its first frame by translating its label and finding the
 * manager, and marks it discovered on its first highlight.
 */
#include "interaction/BaseInteraccion.h"

#include "interaction/InteractionManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/Localization.h"

namespace orvane {

void BaseInteraccion::Start() {
    // The term is overwritten by its translation. A kind that overrides Start must call this one,
    // or its label stays a raw term and the manager stays null.
    interactionString = platform::Localization::Translate(interactionString);
    interactionManager = InteractionManagerScript::Instance();
    if (!interactionManager)
        platform::Debug::LogError(
            "QelBaseInteraccion:: Object '" + objectName() +
            "' cannot find the interaction manager in the scene. Add the interaction core "
            "(InteractionManagerScript) to the level.");
}

void BaseInteraccion::highlightObject() {
    // An override of discoverObject must set the flag too, or it runs again on every highlight.
    if (!hasBeenDiscovered) discoverObject();
}

void BaseInteraccion::setInteractionString(const std::string& updatedString) {
    // Expects a term, not translated text. Set before Start, the label would be translated a
    // second time there.
    interactionString = platform::Localization::Translate(updatedString);
}

VELMOOR_COMPONENT(BaseInteraccion, platform::Behaviour) {
    type.Field("interactionType", &BaseInteraccion::interactionType)
        .Field("interactionManager", &BaseInteraccion::interactionManager)
        .Field("interactionDistance", &BaseInteraccion::interactionDistance)
        .Field("hasBeenDiscovered", &BaseInteraccion::hasBeenDiscovered)
        .Field("interactionString", &BaseInteraccion::interactionString)
        .Operation("highlightObject", &BaseInteraccion::highlightObject)
        .Operation("unHighlightObject", &BaseInteraccion::unHighlightObject)
        .Operation("interact", &BaseInteraccion::interact)
        .Operation("setInteractionString", &BaseInteraccion::setInteractionString);
}

}  // namespace orvane
