/*
 * Runs the climb in stages: SubeEscalera begins the cutscene and moves the player, the GlideTo
 * routine moves the camera and starts the clip, and EndAnima gives control back. The stages share
 * numescalera and elapsedTime, so the number is stored before the routine starts and the timer is
 * zeroed once the glide is over.
 */
#include "player/AnimaSalto.h"

#include "interaction/InteractionManagerScript.h"
#include "platform/anim/Animation.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/CamController.h"

namespace orvane {

const char* AnimaSalto::ClimbClip(int32_t numEscala) {
    switch (numEscala) {
        case 1:
            return "SubirEscala";
        case 2:
            return "SubirEscala2";
        case 3:
            return "SubirEscala3";
        case 4:
            return "SubirEscala4";
        default:
            return nullptr;
    }
}

void AnimaSalto::Awake() {
    if (!mCam) mCam = GetComponent<CamController>();
    if (!mAnim) mAnim = GetComponent<platform::Animation>();
}

void AnimaSalto::SubeEscalera(platform::Transform* posIni, platform::Transform* posEnd, int32_t numEscala) {
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance())
        manager->BeginCutscene(false);
    // With the look off, CamController::LateUpdate returns before it moves the camera to the eye
    // point, unless it is docking or following, so the glide can pose the camera.
    if (mCam) mCam->canLook = false;
    numescalera = numEscala;
    if (mCam && mCam->player && posEnd) mCam->player->SetPosition(posEnd->position());
    StartCoroutine(GlideTo(posIni), "GlideTo");
}

platform::Routine AnimaSalto::GlideTo(platform::Ref<platform::Transform> target) {
    co_await platform::WaitForSeconds{0.1f};
    platform::Transform* cam = transform();
    // Each step starts from where the camera is now, so the glide eases out. A frame
    // of no game time (paused) takes no step: the fraction would still pull it along.
    while (elapsedTime < waitTime && target) {
        if (const float dt = platform::Time::deltaTime(); dt > 0.0f) {
            // With waitTime 1 and frames of 0.25 s the fractions are 0, 0.25, 0.5 and 0.75, which
            // leaves 0.75 * 0.5 * 0.25, about 9%, of the distance; the SetPosition after the loop
            // closes it.
            const float fraction = elapsedTime / waitTime;
            cam->SetPosition(platform::Vec::Lerp(cam->position(), target->position(), fraction));
            cam->SetRotation(platform::Rotation::Lerp(cam->rotation(), target->rotation(), fraction));
            elapsedTime += dt;
        }
        co_await platform::NextFrame{};
    }
    if (target) cam->SetPosition(target->position());
    co_await platform::NextFrame{};
    elapsedTime = 0.0f;
    if (const char* clip = ClimbClip(numescalera); clip && mAnim) mAnim->Play(clip);
}

void AnimaSalto::EndAnima() {
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance()) manager->EndCutscene(false);
    if (!mCam) return;
    // Takes the pose the clip ended in as the wanted view; otherwise the camera would turn back to
    // the angles from before the climb once the look is on.
    mCam->UpdateCameraToCurrentRotation();
    mCam->canLook = true;
}

VELMOOR_COMPONENT(AnimaSalto, platform::Behaviour) {
    type.Field("mCam", &AnimaSalto::mCam)
        .Field("mAnim", &AnimaSalto::mAnim)
        .Field("animando", &AnimaSalto::animando)
        .Field("inPosicion", &AnimaSalto::inPosicion)
        .Field("TransformDestino", &AnimaSalto::TransformDestino)
        .Field("Tiempo", &AnimaSalto::Tiempo)
        .Field("Velocidad", &AnimaSalto::Velocidad)
        .Field("numescalera", &AnimaSalto::numescalera)
        .Field("elapsedTime", &AnimaSalto::elapsedTime)
        .Field("waitTime", &AnimaSalto::waitTime)
        .Operation("EndAnima", &AnimaSalto::EndAnima);
}

}  // namespace orvane
