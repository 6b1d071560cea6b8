/*
 * Slides a drawer between two local positions. AbreCajon picks the target from abierto and starts
 * MueveCajon, which sets the label and sound, moves the drawer frame by frame and then flips
 * abierto. While ocupado is set, AbreCajon ignores further calls, and it stays set through the
 * automatic return.
 */
#include "interaction/TomaCajon.h"

#include "audio_fx/SoundManager.h"
#include "interaction/BaseInteraccion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

void TomaCajon::Awake() {
    miBox = GetComponent<platform::BoxCollider>();
    Gotoposition = transform()->localPosition() + platform::Vec3(destinoX, destinoY, destinoZ);
}

void TomaCajon::Start() {
    backPosition = transform()->localPosition();
}

void TomaCajon::AbreCajon() {
    if (ocupado) return;
    StartCoroutine(MueveCajon(abierto ? backPosition : Gotoposition), "MueveCajon");
}

void TomaCajon::SetCollider(bool on) {
    if (miBox) miBox->SetEnabled(on);
}

platform::Routine TomaCajon::MueveCajon(platform::Vec3 target) {
    // abierto still holds the state before the slide, so a closed drawer gets cerrar, the action
    // that comes next.
    const std::string& term = abierto ? abrir : cerrar;
    const std::string& sound = abierto ? abreCajon : cierraCajon;
    if (miInterac) miInterac->setInteractionString(term);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundSonido(sound);

    ocupado = true;
    currentPos = transform()->localPosition();
    float elapsed = 0.0f;
    // With openTime 2, an elapsed time of 0.5 puts the drawer a quarter of the way. With 0 the
    // loop is skipped, and so is the division.
    while (elapsed < openTime) {
        SetCollider(false);
        transform()->SetLocalPosition(platform::Vec::Lerp(currentPos, target, elapsed / openTime));
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    // The last fraction in the loop is below 1, so the exact target is set here.
    transform()->SetLocalPosition(target);
    co_await platform::NextFrame{};
    abierto = !abierto;

    if (abierto && automatico) {
        // Busy and untouchable until it is back in place.
        co_await platform::WaitForSeconds{seconWait};
        // abierto is true by now, so the nested run takes the closing label and sound, turns it
        // false, skips this branch, and itself enables the collider and clears ocupado.
        co_await MueveCajon(backPosition);
        co_return;
    }
    SetCollider(true);
    ocupado = false;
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
