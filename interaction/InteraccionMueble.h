#pragma once
// A cabinet handle: an activatable that opens or closes the cabinet two levels
// above it, with a sound of its own for each.

#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Object.h"

namespace platform {
class AudioClip;
class GameObject;
}  // namespace platform

class InteraccionMueble : public orvane::OrvInteraccionActivar {
public:
    platform::Ref<platform::AudioClip> abrirArmario;
    platform::Ref<platform::AudioClip> cabinetClose;
    platform::Ref<platform::GameObject> cabinet;  // replaced at creation by the object two levels up

    void actuateDoors();

    void Awake() override;
};
