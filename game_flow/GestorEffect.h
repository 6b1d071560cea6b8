#pragma once
// Lets the player switch a lamp and the madness glitch on and off from the HUD's
// light and sanity buttons, which it takes 3 s after the first frame.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Button;
class Light;
}  // namespace platform

class GlitchEffect;

class GestorEffect : public platform::Behaviour {
public:
    bool luzLampara = true;
    platform::Ref<platform::Button> bntLight;
    platform::Ref<platform::Button> btnSanity;
    platform::Ref<platform::Light> lamp;
    bool effecSanity = false;
    platform::Ref<GlitchEffect> mGlitchs;

    void QuitaLuz();
    void QuitaSanity();

    void Start() override;

private:
    platform::Routine TakeHudButtons();
};
