#pragma once
// A hinged wardrobe or cupboard door: it swings to a fixed yaw about a pivot made on
// its first frame, with no noise rule, and carves the navigation mesh while open.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"

namespace platform {
class BoxCollider;
class NavMeshObstacle;
class Transform;
}  // namespace platform

namespace orvane {
class OrvInteraccionActivar;
}

class PuertaArmario : public platform::Behaviour {
public:
    bool closeAgain = false;
    bool isClosed = true;
    float counter = 0.0f;
    platform::Vec3 defaultAngles{0.0f};
    platform::Vec3 openRotation{0.0f};
    platform::Vec3 targetRotation{0.0f};
    float duration = 0.0f;
    float waitInterval = 0.0f;
    bool isActive = false;
    platform::Ref<platform::BoxCollider> MiBox;
    platform::Ref<platform::Transform> doorPivot;  // the pivot made on the first frame
    platform::Ref<platform::Transform> playerTransform;
    platform::Ref<platform::NavMeshObstacle> obs;  // optional
    platform::Ref<orvane::OrvInteraccionActivar> msgDoor;
    float SumaAngulo = 0.0f;  // the yaw of the fully open door

    void Interact();

    void Awake() override;
    void Start() override;

private:
    platform::Routine DoorRotation();
    platform::Routine DoorClose();
};
