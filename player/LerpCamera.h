#pragma once
// Glides a menu camera to one of its preset spots.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Transform;
}

namespace orvane {

class LerpCamera : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> posMascaras;
    platform::Ref<platform::Transform> posSettings;
    platform::Ref<platform::Transform> posPartida;
    platform::Ref<platform::Transform> miTrans;  // the camera's own
    float tiempo = 0.0f;                         // seconds a glide takes

    // Glides to `destino` over `tiempo` seconds, after each frame is drawn; a new
    // glide replaces a running one.
    void SoyLerHacia(platform::Transform* destino);

    void Awake() override;

private:
    platform::Routine Glide(platform::Ref<platform::Transform> destino);
};

}  // namespace orvane
