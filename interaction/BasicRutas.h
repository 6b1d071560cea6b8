#pragma once
// A tween route: moves its object along a named path (a TweenPath in the scene),
// optionally suspending the player for the ride; the object is put away when the
// ride ends. What ends the player's suspension is bound in the scene.

#include "platform/core/Component.h"
#include "platform/services/Tween.h"

#include <string>

class BasicRutas : public platform::Behaviour {
public:
    bool ocupado = false;  // a ride is running
    float tiempo = 0.0f;   // seconds of a ride started by Disparando
    std::string nodo;      // path of DoRuta
    platform::EaseType easeType = platform::EaseType::linear;

    static constexpr float kDoRutaSeconds = 14.0f;

    void DoRuta();
    void Disparando(const std::string& Ruta);
    void Lolazo();
    void Cancelame() { ocupado = false; }
    void enPausa();
    void onSigue();

private:
    // False when the move could not start.
    bool Ride(const std::string& path, float seconds);
};
