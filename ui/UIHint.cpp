/*
 * Shows or hides a hint by switching its icon and text components, leaving the object itself
 * active. The message and the hiding flag decide together: setHint reads the flag,
 * setHintVisibility writes it.
 */
#include "ui/UIHint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace orvane {

void UIHint::Awake() {
    platform::Transform* child = transform()->Find("HintText");
    hintText = child ? child->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (!hintText)
        platform::Debug::LogError(
            ":: Cannot find child object 'HintText'(Text). Did you remove or rename it?");
    if (!myIcons) myIcons = GetComponent<platform::Image>();
}

void UIHint::SetShown(bool on) {
    if (myIcons) myIcons->SetEnabled(on);
    if (hintText) hintText->SetEnabled(on);
}

void UIHint::setHint(const std::string& hintMessage) {
    // Returns before the text is touched, so the last message stays stored and
    // setHintVisibility(true) shows it again.
    if (hintMessage.empty()) {
        SetShown(false);
        return;
    }
    // Stored even while hidden, so the hint comes back with the newest text.
    if (hintText) hintText->text = hintMessage;
    if (!hidingHint) SetShown(true);
}

void UIHint::setHintVisibility(bool visible) {
    SetShown(visible);
    hidingHint = !visible;
}

VELMOOR_COMPONENT(UIHint, platform::Behaviour) {
    type.Field("myIcons", &UIHint::myIcons)
        .Field("hidingHint", &UIHint::hidingHint)
        .Operation("setHint", &UIHint::setHint)
        .Operation("setHintVisibility", &UIHint::setHintVisibility);
}

}  // namespace orvane
