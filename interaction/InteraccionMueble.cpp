/*
 * Toggles a cabinet: actuateDoors asks the MuebleActivar on the cabinet object whether it is open,
 * calls the opposite action and plays the clip that goes with it from the handle's own
 * AudioSource. Awake finds that object through the hierarchy, so the handle has to keep its place
 * two levels below it.
 */
#include "interaction/InteraccionMueble.h"

#include "interaction/MuebleActivar.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

void InteraccionMueble::Awake() {
    OrvInteraccionActivar::Awake();
    // The handle sits on a door of the cabinet: cabinet / door / handle.
    if (cabinet) {
        // The scene's value only tells whether to look for a cabinet; if a parent is missing, the
        // reference becomes null and actuateDoors does nothing.
        platform::Transform* door = transform()->parent();
        platform::Transform* body = door ? door->parent() : nullptr;
        cabinet = body ? body->gameObject() : nullptr;
    }
}

void InteraccionMueble::actuateDoors() {
    if (!cabinet) return;
    MuebleActivar* furniture = cabinet->GetComponent<MuebleActivar>();
    if (!furniture) return;
    auto* source = GetComponent<platform::AudioSource>();
    if (furniture->isCabinetOpen()) {
        furniture->closeCabinet();
        if (source) source->PlayOneShot(cabinetClose.get());
    } else {
        furniture->openCabinet();
        if (source) source->PlayOneShot(abrirArmario.get());
    }
}

VELMOOR_COMPONENT(InteraccionMueble, orvane::OrvInteraccionActivar) {
    type.Field("abrirArmario", &InteraccionMueble::abrirArmario)
        .Field("cabinetClose", &InteraccionMueble::cabinetClose)
        .Field("cabinet", &InteraccionMueble::cabinet)
        .Operation("actuateDoors", &InteraccionMueble::actuateDoors);
}
