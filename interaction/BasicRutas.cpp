/*
 * Moves the object along a named path, with `ocupado` keeping Disparando from starting over a ride
 * it began itself. Both ways of starting go through Ride, whose end callback runs Lolazo, which
 * frees the route and deactivates the object. Pausing and resuming act on the object's tween and
 * leave `ocupado` as it is.
 */
#include "interaction/BasicRutas.h"

#include "interaction/InteractionManagerScript.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

bool BasicRutas::Ride(const std::string& path, float seconds) {
    // The callback runs when the ride ends, so it holds a Ref and tests it in case the component
    // is gone by then.
    platform::Ref<BasicRutas> self(this);
    return platform::Tween::MoveAlongPath(gameObject(), path, seconds, easeType, [self] {
        if (self) self->Lolazo();
    });
}

void BasicRutas::DoRuta() {
    ocupado = false;
    Ride(nodo, kDoRutaSeconds);
}

void BasicRutas::Disparando(const std::string& Ruta) {
    if (ocupado) return;
    platform::Audio::PlaySound("tubos");
    ocupado = true;
    orvane::InteractionManagerScript* manager = orvane::InteractionManagerScript::Instance();
    // The suspension comes before the move, so a ride that fails to start has to undo it below.
    if (manager) manager->BeginCutscene(false);
    if (Ride(Ruta, tiempo)) return;
    // No ride (the path is missing, and the tween has said so): nothing would ever end
    // the suspension or free the route, so both happen now.
    ocupado = false;
    if (manager) manager->EndCutscene(false);
}

void BasicRutas::Lolazo() {
    ocupado = false;
    gameObject()->SetActive(false);
}

void BasicRutas::enPausa() {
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
