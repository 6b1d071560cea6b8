/*
 * Each Update carries the player's view over to this object's transform, position first and then
 * heading, and does nothing until all three references are set.
 */
#include "audio_fx/PortalCamera.h"

#include "platform/core/Reflection.h"
#include "player/CamController.h"

void PortalCamera::OnEnable() {
    // With no CamController at this moment, playerCamera keeps whatever it already held.
    if (orvane::CamController* cam = orvane::CamController::Instance()) playerCamera = cam->transform();
}

void PortalCamera::Update() {
    const platform::Transform* view = playerCamera.get();
    if (!view || !portal || !otherPortal) return;
    // With the view at x 12, otherPortal at x 10 and portal at x 50, the camera stands at x 52.
    transform()->SetPosition(view->position() - otherPortal->position() + portal->position());
    const float angle = platform::Rotation::Angle(portal->rotation(), otherPortal->rotation());
    const platform::Vec3 direction =
        platform::Rotation::AngleAxis(angle, platform::Vectors::up) * view->forward();
    transform()->SetRotation(platform::Rotation::LookRotation(direction, platform::Vectors::up));
}

VELMOOR_COMPONENT(PortalCamera, platform::Behaviour) {
    type.Field("playerCamera", &PortalCamera::playerCamera)
        .Field("portal", &PortalCamera::portal)
        .Field("otherPortal", &PortalCamera::otherPortal);
}
