#pragma once
// How an entity kills: the view is taken away, the camera is pulled into the
// entity's face (or handed to a camera of its own), shakes, goes black, and the game
// controller offers the continue. One timed sequence per kind of entity. It also
// switches the rag-doll bones between animation and physics.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <vector>

namespace platform {
class Camera;
class Joint;
class Rigidbody;
class Transform;
}  // namespace platform

namespace orvane {
class CamController;
}

// One rag-doll bone.
struct RagDollElement {
    platform::Ref<platform::Rigidbody> rb;
};

// A rag doll's joints and bodies as the killers hold them: the joints' anchors are
// recorded when enabled so that a fall, which drags them, can be undone.
namespace ragdoll {
void RecordAnchors(const std::vector<platform::Ref<platform::Joint>>& children,
                   std::vector<platform::Vec3>& connectedAnchor, std::vector<platform::Vec3>& anchor);
// Joints back on their recorded anchors; then the bones follow the animation
// (kinematic) or fall as a rag doll.
void SetKinematic(const std::vector<platform::Ref<platform::Joint>>& children,
                  const std::vector<platform::Vec3>& connectedAnchor,
                  const std::vector<platform::Vec3>& anchor, const std::vector<RagDollElement>& bones,
                  bool kinematic);
}  // namespace ragdoll

class JumpScare : public platform::Behaviour {
public:
    static constexpr int32_t kGenericAttack = 0, kFaceling = 1, kPartyGoer = 2;

    platform::Ref<orvane::CamController> gameCamera;  // found when enabled
    platform::Ref<platform::Transform> eyes;          // stared at during the scare
    platform::Ref<platform::Transform> boneCamera;    // carries the camera in the attack animation
    std::vector<RagDollElement> ragdollJoints;
    float elapsedTime = 0.0f;                               // progress of the camera slide
    float waitTime = 0.5f;                                  // length of the camera slide
    platform::Ref<platform::Camera> mCamParty;              // the PartyGoer's own camera
    std::vector<platform::Ref<platform::Joint>> children;   // joints whose anchors are restored
    std::vector<platform::Vec3> _connectedAnchor, _anchor;  // recorded when enabled
    int32_t SmilerType = kGenericAttack;

    void Jumpscare1();
    void QuitaRigid();
    platform::Routine SecuenciaAtaque();
    platform::Routine SequeFaceling();
    platform::Routine SequeParty();
    void SetKinematic(bool newValue);

    void OnEnable() override;

private:
    void StareAtEyes(const char* line);
    void ShakeCamera(float duration, float amount);  // the camera object's shake, where it has one
    // Parents the camera to the bone and slides it into place there.
    void CarryCameraOnBone();
    void GiveCameraBack();
    platform::Routine TeleportAnim();
};
