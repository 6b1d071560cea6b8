/*
 * Extends the menu button's colouring to a label. The base class paints through the virtual Paint,
 * so overriding that one method covers rest, highlight and disabled alike.
 */
#include "ui/OrvTextButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace orvane {

void OrvTextButton::Awake() {
    // The true argument also finds a label that is inactive at creation.
    myText = gameObject()->GetComponentInChildren<platform::Text>(true);
    if (!myText)
        platform::Debug::LogError(":: Missing Text child component. Did you remove this from a text button?");
    OrvMenuButton::Awake();
}

void OrvTextButton::Paint(const platform::Color& color) {
    // The base call colours the image; without it only the label would change.
    OrvMenuButton::Paint(color);
    if (myText) myText->color = color;
}

VELMOOR_COMPONENT(OrvTextButton, OrvMenuButton) {}

}  // namespace orvane
