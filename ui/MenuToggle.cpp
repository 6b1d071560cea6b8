#include "ui/MenuToggle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"

namespace orvane {

void MenuToggle::Awake() {
    OrvMenuButton::Awake();
    platform::Transform* icon = transform()->Find("ToggleIcon");
    myIcon = icon ? icon->gameObject()->GetComponent<platform::Image>() : nullptr;
    if (!myIcon)
        platform::Debug::LogError(
            ":: Cannot find child object 'ToggleIcon'(Image). Did you remove or rename it?");
    // A toggle on a page that wakes after its state was set shows that state.
    ForceToggleState(toggledOn);
}

void MenuToggle::executeClick() {
    if (!highlighted) return;
    if (playSounds) PlayClip(buttonClick.get());
    const bool turningOn = !toggledOn;
    (turningOn ? ToggleOnEvent : ToggleOffEvent).Invoke();
    ForceToggleState(turningOn);
}

void MenuToggle::ForceToggleState(bool toggleOn) {
    toggledOn = toggleOn;
    if (myIcon) myIcon->sprite = toggleOn ? toggleOnImage : toggleOffImage;
}

VELMOOR_COMPONENT(MenuToggle, OrvMenuButton) {
    type.Field("toggleOnImage", &MenuToggle::toggleOnImage)
        .Field("toggleOffImage", &MenuToggle::toggleOffImage)
        .Field("ToggleOnEvent", &MenuToggle::ToggleOnEvent)
        .Field("ToggleOffEvent", &MenuToggle::ToggleOffEvent)
        .Field("toggledOn", &MenuToggle::toggledOn)
        .Operation("ForceToggleState", &MenuToggle::ForceToggleState);
}

}  // namespace orvane
