#pragma once
// A menu button that flips between on and off at each click, firing the event of
// the new state and showing its picture on the child "ToggleIcon".

#include "ui/OrvMenuButton.h"

namespace platform {
class Sprite;
}

namespace orvane {

class MenuToggle : public OrvMenuButton {
public:
    platform::Ref<platform::Sprite> toggleOnImage;
    platform::Ref<platform::Sprite> toggleOffImage;
    platform::Ref<platform::Image> myIcon;  // the image of the child "ToggleIcon"
    platform::EventList ToggleOnEvent;
    platform::EventList ToggleOffEvent;
    bool toggledOn = false;

    void Awake() override;
    void executeClick() override;
    // Shows a state without firing its event (a page showing the stored setting).
    void ForceToggleState(bool toggleOn);
};

}  // namespace orvane
