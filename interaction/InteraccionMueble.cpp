#include "interaction/InteraccionMueble.h"

#include "interaction/MuebleActivar.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

void InteraccionMueble::Awake() {
    OrvInteraccionActivar::Awake();
}

void InteraccionMueble::actuateDoors() {}

VELMOOR_COMPONENT(InteraccionMueble, orvane::OrvInteraccionActivar) {
    type.Field("abrirArmario", &InteraccionMueble::abrirArmario)
        .Field("cabinetClose", &InteraccionMueble::cabinetClose)
        .Field("cabinet", &InteraccionMueble::cabinet)
        .Operation("actuateDoors", &InteraccionMueble::actuateDoors);
}
