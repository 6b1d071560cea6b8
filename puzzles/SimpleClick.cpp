/*
 * Looks for a Button through GetComponent on start and adds a click listener; without a Button the
 * component does nothing.
 */
#include "puzzles/SimpleClick.h"

#include "platform/audio/Audio.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"

void SimpleClick::Start() {
    platform::Button* button = GetComponent<platform::Button>();
    if (!button) return;
    platform::Ref<SimpleClick> self(this);
    // The sound name is read at each press, so a later change needs no new listener.
    button->onClick.AddListener([self] {
        if (self && !self->mouseDownSound.empty()) platform::Audio::PlaySound(self->mouseDownSound, 1.0f);
    });
}

VELMOOR_COMPONENT(SimpleClick, platform::Behaviour) {
    type.Field("mouseDownSound", &SimpleClick::mouseDownSound);
}
