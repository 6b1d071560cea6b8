#pragma once
// The page of the player's extra options, held by the main menu's settings page and
// the in-game settings tab: field of view, head-bob, camera-shake and
// screen-distortion strength (sliders), mouse look and inverted look (toggles). On
// its first frame it shows the stored values; each change is stored under its own
// key at once and applied to the running player, camera and cursor.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace orvane {
class MenuToggle;
}

class ExtraSettings : public platform::Behaviour {
public:
    platform::Ref<platform::Slider> fieldOfView;  // degrees, 50 to 100
    platform::Ref<platform::Slider> headBob;      // percent, 0 to 100
    platform::Ref<platform::Slider> cameraShake;
    platform::Ref<platform::Slider> screenDistortion;
    // The values beside the sliders ("75°", "40 %").
    platform::Ref<platform::Text> fieldOfViewValue, headBobValue, cameraShakeValue, screenDistortionValue;
    platform::Ref<orvane::MenuToggle> mouseLook;
    platform::Ref<orvane::MenuToggle> invertLook;

    void SetFieldOfView(float degrees);
    void SetHeadBob(float percent);
    void SetCameraShake(float percent);
    void SetScreenDistortion(float percent);
    void SetMouseLook(bool on);
    void SetInvertLook(bool on);

    void Start() override;

private:
    void ShowStored();
};
