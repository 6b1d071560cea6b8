#pragma once
// A hinged room door. It swings away from whoever opens it, slowly and quietly for a
// crouching player, and carves the navigation mesh while it stands open so the
// entities path around it. Its activatable's label always names the next action.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"

#include <string>

namespace platform {
class BoxCollider;
class NavMeshObstacle;
class Transform;
}  // namespace platform

namespace orvane {
class OrvInteraccionActivar;
}

class Puerta : public platform::Behaviour {
public:
    bool closeAgain = false;  // close by itself waitInterval seconds after opening
    bool isClosed = true;
    float counter = 0.0f;  // elapsed time of the current swing
    platform::Vec3 defaultAngles{0.0f};
    platform::Vec3 openRotation{0.0f};
    platform::Vec3 targetRotation{0.0f};
    platform::Quat initRotation{1.0f, 0.0f, 0.0f, 0.0f};  // restored by ResetDoor
    float duration = 0.0f;                                // rewritten on each player opening when haceRuido
    float waitInterval = 0.0f;
    bool isActive = false;  // an opening has started and the door has not closed since
    platform::Ref<platform::BoxCollider> MiBox;
    platform::Ref<platform::Transform> doorPivot;
    platform::Ref<platform::Transform> playerTransform;
    platform::Ref<platform::NavMeshObstacle> obs;  // optional
    platform::Ref<orvane::OrvInteraccionActivar> msgDoor;
    std::string abrir;   // sound group on opening
    std::string closed;  // sound group on closing
    bool haceRuido = true;

    void DoorPlayer();
    void DoorEnemy(platform::Transform* sujeto);
    void InteractCine();
    void ResetDoor();
    bool WhoIsBehindDoor(platform::Transform* sujeto);

    void Awake() override;
    void Start() override;

private:
    platform::Routine DoorRotation(bool behind);
    platform::Routine DoorClose();
    platform::Routine DoorCinematic();
    bool PlayerCrouching() const;
    void PlayAtDoor(const std::string& group) const;
};
