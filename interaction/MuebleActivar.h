#pragma once
// A two-door cabinet played by its animation. Its handles (InteraccionMueble) open
// and close it; the animation reports when it has finished opening or closing.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

class MuebleActivar : public platform::Behaviour {
public:
    bool cabinetOpen = false;                            // changed only by the animation's events
    platform::Ref<platform::GameObject> puertaIzquirda;  // "LeftDoor/manivelaIzda", found at creation
    platform::Ref<platform::GameObject> puertaDerecha;   // "RightDoor/manivelaDcha", found at creation
    platform::Ref<platform::Animator> miAnim;
    std::string cerrar, abrir;  // label terms

    void openCabinet();
    void closeCabinet();
    void setCabinetOpen();
    void setCabinetClosed();
    bool isCabinetOpen() { return cabinetOpen; }

    void Awake() override;

private:
    void Animate(const char* trigger, const char* cancelled);
};
