#pragma once
// A portal's camera: stands where the player's view would be if the portal the
// player looks into were the one this camera looks out of, and looks the same way
// turned by the angle between the two portals. Its picture shows on the portal the
// player looks into (PortalTextureSetup).

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class PortalCamera : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> playerCamera;  // the player's view, taken when enabled
    platform::Ref<platform::Transform> portal;        // the portal this camera looks out of
    platform::Ref<platform::Transform> otherPortal;   // the portal the player looks into

    void OnEnable() override;
    void Update() override;
};
