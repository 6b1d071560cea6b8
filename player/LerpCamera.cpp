/*
 * Moves a menu camera to a target transform by running one named coroutine that blends position
 * and rotation from where the glide began.
 */
#include "player/LerpCamera.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace orvane {

namespace {
constexpr const char* kGlide = "Glide";
}

void LerpCamera::Awake() {
    if (!miTrans) miTrans = transform();
}

void LerpCamera::SoyLerHacia(platform::Transform* destino) {
    if (!destino) return;
    StopCoroutine(kGlide);
    StartCoroutine(Glide(destino), kGlide);
}

platform::Routine LerpCamera::Glide(platform::Ref<platform::Transform> destino) {
    platform::Transform* own = miTrans ? miTrans.get() : transform();
    const platform::Vec3 startPosition = own->position();
    const platform::Quat startRotation = own->rotation();
    float elapsed = 0.0f;
    co_await platform::WaitForEndOfFrame{};
    // The start pose stays fixed while the target is read anew each frame, so the blend follows a
    // moving target; with tiempo 2 and frames of 0.5 s the fractions are 0.25, 0.5, 0.75 and 1. A
    // tiempo of 0 skips the loop and leaves the camera where it was.
    while (elapsed < tiempo && destino) {
        elapsed += platform::Time::deltaTime();
        const float fraction = elapsed / tiempo;
        own->SetLocalPosition(platform::Vec::Lerp(startPosition, destino->position(), fraction));
        own->SetRotation(platform::Rotation::Slerp(startRotation, destino->rotation(), fraction));
        co_await platform::WaitForEndOfFrame{};
    }
}

VELMOOR_COMPONENT(LerpCamera, platform::Behaviour) {
    type.Field("posMascaras", &LerpCamera::posMascaras)
        .Field("posSettings", &LerpCamera::posSettings)
        .Field("posPartida", &LerpCamera::posPartida)
        .Field("miTrans", &LerpCamera::miTrans)
        .Field("tiempo", &LerpCamera::tiempo)
        .Operation("SoyLerHacia", &LerpCamera::SoyLerHacia);
}

}  // namespace orvane
