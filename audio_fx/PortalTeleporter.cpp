/*
 * The trigger callbacks only raise and lower playerIsOverlapping; the crossing itself happens in
 * Update, which checks each frame which side of the plane the player is on. TurnPlayer turns him
 * and his camera, then Update moves him and lowers the flag.
 */
#include "audio_fx/PortalTeleporter.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"

void PortalTeleporter::OnEnable() {
    if (orvane::OrviPlayer* marker = orvane::OrviPlayer::Instance()) player = marker->transform();
}

void PortalTeleporter::OnTriggerEnter(platform::Collider* other) {
    if (other->CompareTag("Player")) playerIsOverlapping = true;
}

void PortalTeleporter::OnTriggerExit(platform::Collider* other) {
    if (other->CompareTag("Player")) playerIsOverlapping = false;
}

void PortalTeleporter::Update() {
    platform::Transform* body = player.get();
    if (!playerIsOverlapping || !body || !reciever) return;
    const platform::Transform* self = transform();
    const platform::Vec3 offset = body->position() - self->position();
    // The dot product is positive on the side that up points to, so a player 0.1 past the plane
    // gives -0.1 and goes on to cross.
    if (platform::Vec::Dot(self->up(), offset) >= 0.0f) return;  // still on the near side

    const float between = platform::Rotation::Angle(self->rotation(), reciever->rotation());
    // Portals 30 degrees apart give a turn of 150, portals 90 apart a turn of 90.
    const float turn = 180.0f - between;
    TurnPlayer(turn);
    // The offset is rotated by the same turn as the player, so he comes out where his new heading
    // expects him.
    body->SetPosition(reciever->position() +
                      platform::Rotation::AngleAxis(turn, platform::Vectors::up) * offset);
    // Lowered here without waiting for OnTriggerExit, or the next Update could move him again.
    playerIsOverlapping = false;
}

void PortalTeleporter::TurnPlayer(float degrees) {
    player->Rotate(platform::Vectors::up, degrees, platform::Space::Self);
    // The camera sets the body's heading from its own every frame, so it turns too,
    // or the turn would be undone on the next frame.
    orvane::CamController* cam = orvane::CamController::Instance();
    // Only a camera that follows this same player is turned.
    if (!cam || cam->player.get() != player.get()) return;
    cam->desiredX += degrees;
    cam->transform()->Rotate(platform::Vectors::up, degrees, platform::Space::World);
}

VELMOOR_COMPONENT(PortalTeleporter, platform::Behaviour) {
    type.Field("player", &PortalTeleporter::player)
        .Field("reciever", &PortalTeleporter::reciever)
        .Field("playerIsOverlapping", &PortalTeleporter::playerIsOverlapping);
}
