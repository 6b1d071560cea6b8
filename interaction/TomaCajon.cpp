#include "interaction/TomaCajon.h"

#include "interaction/BaseInteraccion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"

void TomaCajon::Awake() {}

void TomaCajon::Start() {}

void TomaCajon::AbreCajon() {}

platform::Routine TomaCajon::MueveCajon(platform::Vec3) {
    co_return;
}

VELMOOR_COMPONENT(TomaCajon, platform::Behaviour) {
    type.Field("abreCajon", &TomaCajon::abreCajon)
        .Field("cierraCajon", &TomaCajon::cierraCajon)
        .Field("abrir", &TomaCajon::abrir)
        .Field("cerrar", &TomaCajon::cerrar)
        .Field("destinoX", &TomaCajon::destinoX)
        .Field("destinoY", &TomaCajon::destinoY)
        .Field("destinoZ", &TomaCajon::destinoZ)
        .Field("Gotoposition", &TomaCajon::Gotoposition)
        .Field("backPosition", &TomaCajon::backPosition)
        .Field("currentPos", &TomaCajon::currentPos)
        .Field("abierto", &TomaCajon::abierto)
        .Field("ocupado", &TomaCajon::ocupado)
        .Field("automatico", &TomaCajon::automatico)
        .Field("seconWait", &TomaCajon::seconWait)
        .Field("openTime", &TomaCajon::openTime)
        .Field("miBox", &TomaCajon::miBox)
        .Field("miInterac", &TomaCajon::miInterac)
        .Operation("AbreCajon", &TomaCajon::AbreCajon);
}
