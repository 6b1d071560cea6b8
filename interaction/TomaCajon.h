#pragma once
// A drawer: it slides along a fixed local offset and back, optionally closing by
// itself; while it slides (or waits to close) it ignores the player.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"

#include <string>

namespace platform {
class BoxCollider;
}

namespace orvane {
class BaseInteraccion;
}

class TomaCajon : public platform::Behaviour {
public:
    // Sound groups, crosswise to their names: abreCajon as it starts to close, cierraCajon as it
    // starts to open (the scenes name them so).
    std::string abreCajon, cierraCajon;
    std::string abrir, cerrar;                                // label terms shown while closed and while open
    float destinoX = 0.3f, destinoY = 0.3f, destinoZ = 0.3f;  // slide offset, local
    platform::Vec3 Gotoposition{0.0f};  // open position: local position at creation + offset
    platform::Vec3 backPosition{0.0f};  // closed position: local position on the first frame
    platform::Vec3 currentPos{0.0f};    // start of the current slide
    bool abierto = false;
    bool ocupado = false;  // a slide or the automatic wait is running
    bool automatico = false;
    float seconWait = 0.0f;
    float openTime = 2.0f;
    platform::Ref<platform::BoxCollider> miBox;
    platform::Ref<orvane::BaseInteraccion> miInterac;

    void AbreCajon();

    void Awake() override;
    void Start() override;

private:
    platform::Routine MueveCajon(platform::Vec3 target);
    void SetCollider(bool on);
};
