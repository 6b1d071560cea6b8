/*
 * Runs an object along a named path with a tween. Both DoRuta and Disparando go through Ride,
 * whose completion callback calls Lolazo to end the ride and deactivate the object.
 */
#include "interaction/BasicRutas.h"

#include "interaction/InteractionManagerScript.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

void BasicRutas::Ride(const std::string& path, float seconds) {
    // The component may be destroyed while the tween runs; the reference is tested before use,
    // where a plain this would dangle.
    platform::Ref<BasicRutas> self(this);
    platform::Tween::MoveAlongPath(gameObject(), path, seconds, easeType, [self] {
        if (self) self->Lolazo();
    });
}

void BasicRutas::DoRuta() {
    ocupado = false;
    Ride(nodo, kDoRutaSeconds);
}

void BasicRutas::Disparando(const std::string& Ruta) {
    // A second call during a ride is dropped, so the sound, cutscene and tween are not started
    // twice.
    if (ocupado) return;
    platform::Audio::PlaySound("tubos");
    ocupado = true;
    // With no manager the ride still runs, just without a cutscene.
    if (orvane::InteractionManagerScript* manager = orvane::InteractionManagerScript::Instance())
        manager->BeginCutscene(false);
    Ride(Ruta, tiempo);
}

void BasicRutas::Lolazo() {
    ocupado = false;
    gameObject()->SetActive(false);
}

void BasicRutas::enPausa() {
    // Pausing works on the object's tweens and leaves ocupado set, so Disparando stays blocked
    // meanwhile.
    platform::Tween::Pause(gameObject());
}
void BasicRutas::onSigue() {
    platform::Tween::Resume(gameObject());
}

VELMOOR_COMPONENT(BasicRutas, platform::Behaviour) {
    type.Field("ocupado", &BasicRutas::ocupado)
        .Field("tiempo", &BasicRutas::tiempo)
        .Field("nodo", &BasicRutas::nodo)
        .Field("easeType", &BasicRutas::easeType)
        .Operation("DoRuta", &BasicRutas::DoRuta)
        .Operation("Disparando", &BasicRutas::Disparando)
        .Operation("Lolazo", &BasicRutas::Lolazo)
        .Operation("Cancelame", &BasicRutas::Cancelame)
        .Operation("enPausa", &BasicRutas::enPausa)
        .Operation("onSigue", &BasicRutas::onSigue);
}
