#include "interaction/MuebleActivar.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

void MuebleActivar::Awake() {}

void MuebleActivar::openCabinet() {}

void MuebleActivar::closeCabinet() {}

void MuebleActivar::setCabinetOpen() {}

void MuebleActivar::setCabinetClosed() {}

VELMOOR_COMPONENT(MuebleActivar, platform::Behaviour) {
    type.Field("cabinetOpen", &MuebleActivar::cabinetOpen)
        .Field("puertaIzquirda", &MuebleActivar::puertaIzquirda)
        .Field("puertaDerecha", &MuebleActivar::puertaDerecha)
        .Field("miAnim", &MuebleActivar::miAnim)
        .Field("cerrar", &MuebleActivar::cerrar)
        .Field("abrir", &MuebleActivar::abrir)
        .Operation("openCabinet", &MuebleActivar::openCabinet)
        .Operation("closeCabinet", &MuebleActivar::closeCabinet)
        .Operation("setCabinetOpen", &MuebleActivar::setCabinetOpen)
        .Operation("setCabinetClosed", &MuebleActivar::setCabinetClosed)
        .Operation("isCabinetOpen", &MuebleActivar::isCabinetOpen);
}
