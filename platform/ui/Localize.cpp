/*
 * Writes the translation of the term into the Text on the same object, at each enable and when the
 * OnLocalize operation runs.
 */
#include "platform/ui/Localize.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/Localization.h"
#include "platform/ui/Text.h"

namespace platform {

void Localize::OnEnable() {
    OnLocalize();
}

void Localize::OnLocalize() {
    if (Text* label = GetComponent<Text>()) {
        // Replaces whatever the label held, and does not repeat by itself when the language
        // changes.
        label->text = Localization::Translate(term);
        return;
    }
    Debug::LogWarning("Localize:: '" + objectName() + "' has no Text to show the term '" + term +
                      "' in; add one to the object.");
}

VELMOOR_COMPONENT(Localize, Behaviour) {
    type.Field("term", &Localize::term).Operation("OnLocalize", &Localize::OnLocalize);
}

}  // namespace platform
