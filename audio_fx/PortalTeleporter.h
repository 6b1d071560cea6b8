#pragma once
// The crossing plane of a portal: a trigger volume on the portal, whose up axis
// points to the side the player comes from. Once the player, inside the volume,
// has passed the plane, he stands at the same place relative to the destination
// portal (`reciever`), turned by 180 degrees less the angle between the portals:
// portals facing opposite ways keep his heading, portals facing the same way turn
// him half round. One crossing per entry: he must leave the volume and enter again
// to cross back.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class PortalTeleporter : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> player;    // the player, taken when enabled
    platform::Ref<platform::Transform> reciever;  // the destination portal's reference point
    bool playerIsOverlapping = false;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

private:
    // Turns the player, and the view that steers him, about the vertical.
    void TurnPlayer(float degrees);
};
