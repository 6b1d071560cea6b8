/*
 * Wires two HUD buttons to two toggles, one for a lamp and one for the glitch effect. Start
 * launches a coroutine that waits, takes the buttons from the HUD's TouchActions and adds the
 * listeners; each click then flips a flag and applies it to its component.
 */
#include "game_flow/GestorEffect.h"

#include "input/TouchActions.h"
#include "platform/core/Reflection.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "scares/GlitchEffect.h"
#include "ui/OrvHud.h"

namespace {
constexpr float kHudButtonsDelay = 3.0f;  // the HUD wires its own buttons first
}

// The flag decides, not the lamp's own state: from the default true, the first press switches the
// lamp off. It flips even when no lamp is set.
void GestorEffect::QuitaLuz() {
    luzLampara = !luzLampara;
    if (lamp) lamp->SetEnabled(luzLampara);
}

// Starts from false, so by default the first press turns the glitch on.
void GestorEffect::QuitaSanity() {
    effecSanity = !effecSanity;
    if (mGlitchs) mGlitchs->SetEnabled(effecSanity);
}

void GestorEffect::Start() {
    StartCoroutine(TakeHudButtons(), "TakeHudButtons");
}

platform::Routine GestorEffect::TakeHudButtons() {
    co_await platform::WaitForSeconds{kHudButtonsDelay};
    orvane::OrvHud* hud = orvane::OrvHud::Instance();
    const TouchActions* touch = hud ? hud->GetComponent<TouchActions>() : nullptr;
    // There is no second try: if the HUD or its TouchActions is absent at this moment, the buttons
    // stay unwired.
    if (!touch) co_return;
    // Replaces any buttons set in the level content.
    bntLight = touch->bntLights;
    btnSanity = touch->bntSanity;
    // The buttons may outlive this object; a click after that does nothing.
    const platform::Ref<GestorEffect> self(this);
    if (bntLight)
        bntLight->onClick.AddListener([self] {
            if (self) self->QuitaLuz();
        });
    if (btnSanity)
        btnSanity->onClick.AddListener([self] {
            if (self) self->QuitaSanity();
        });
}

VELMOOR_COMPONENT(GestorEffect, platform::Behaviour) {
    type.Field("luzLampara", &GestorEffect::luzLampara)
        .Field("bntLight", &GestorEffect::bntLight)
        .Field("btnSanity", &GestorEffect::btnSanity)
        .Field("lamp", &GestorEffect::lamp)
        .Field("effecSanity", &GestorEffect::effecSanity)
        .Field("mGlitchs", &GestorEffect::mGlitchs)
        .Operation("QuitaLuz", &GestorEffect::QuitaLuz)
        .Operation("QuitaSanity", &GestorEffect::QuitaSanity);
}
