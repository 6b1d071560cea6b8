/*
 * Opens and closes a cabinet by setting animator triggers and relabels both handles to match.
 * Awake finds the handles that openCabinet and closeCabinet later label. Neither of those touches
 * cabinetOpen; setCabinetOpen and setCabinetClosed do that separately, so the flag follows the
 * animation rather than the request.
 */
#include "interaction/MuebleActivar.h"

#include "interaction/BaseInteraccion.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace {

platform::GameObject* Child(platform::Transform* root, std::string_view path) {
    platform::Transform* found = root->Find(path);
    return found ? found->gameObject() : nullptr;
}

// A handle that was not found, or one without a BaseInteraccion, is skipped, so the cabinet still
// plays with one handle missing.
void Label(platform::GameObject* handle, const std::string& term) {
    if (!handle) return;
    if (auto* interactable = handle->GetComponent<orvane::BaseInteraccion>())
        interactable->setInteractionString(term);
}

}  // namespace

void MuebleActivar::Awake() {
    puertaIzquirda = Child(transform(), "LeftDoor/manivelaIzda");
    puertaDerecha = Child(transform(), "RightDoor/manivelaDcha");
}

void MuebleActivar::Animate(const char* trigger, const char* cancelled) {
    if (!miAnim) return;
    miAnim->SetTrigger(trigger);
    // An animator trigger stays set until a transition uses it. Without this, an opening still
    // pending when the cabinet is told to close could play afterwards.
    miAnim->ResetTrigger(cancelled);
    miAnim->SetBool("ForceOpenCabinet", false);
}

// The handles offer the next action, so they show the closing term as soon as opening starts, not
// when it ends.
void MuebleActivar::openCabinet() {
    Label(puertaIzquirda.get(), cerrar);
    Label(puertaDerecha.get(), cerrar);
    Animate("OpenCabinet", "CloseCabinet");
}

void MuebleActivar::closeCabinet() {
    Label(puertaIzquirda.get(), abrir);
    Label(puertaDerecha.get(), abrir);
    Animate("CloseCabinet", "OpenCabinet");
}

// Until this runs, isCabinetOpen still answers false, even though openCabinet has already been
// called.
void MuebleActivar::setCabinetOpen() {
    cabinetOpen = true;
}

void MuebleActivar::setCabinetClosed() {
    cabinetOpen = false;
}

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
