#include "scares/JumpScare.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"

void JumpScare::OnEnable() {}

void JumpScare::Jumpscare1() {}
void JumpScare::QuitaRigid() {}
platform::Routine JumpScare::SecuenciaAtaque() {
    co_return;
}
platform::Routine JumpScare::SequeFaceling() {
    co_return;
}
platform::Routine JumpScare::SequeParty() {
    co_return;
}
void JumpScare::SetKinematic(bool) {}
platform::Routine JumpScare::TeleportAnim() {
    co_return;
}

VELMOOR_RECORD(RagDollElement) {
    type.Field("rb", &RagDollElement::rb);
}

VELMOOR_COMPONENT(JumpScare, platform::Behaviour) {
    type.Field("gameCamera", &JumpScare::gameCamera)
        .Field("eyes", &JumpScare::eyes)
        .Field("boneCamera", &JumpScare::boneCamera)
        .Field("ragdollJoints", &JumpScare::ragdollJoints)
        .Field("elapsedTime", &JumpScare::elapsedTime)
        .Field("waitTime", &JumpScare::waitTime)
        .Field("mCamParty", &JumpScare::mCamParty)
        .Field("children", &JumpScare::children)
        .Field("_connectedAnchor", &JumpScare::_connectedAnchor)
        .Field("_anchor", &JumpScare::_anchor)
        .Field("SmilerType", &JumpScare::SmilerType)
        .Operation("Jumpscare1", &JumpScare::Jumpscare1)
        .Operation("QuitaRigid", &JumpScare::QuitaRigid)
        .Operation("SecuenciaAtaque", &JumpScare::SecuenciaAtaque)
        .Operation("SequeFaceling", &JumpScare::SequeFaceling)
        .Operation("SequeParty", &JumpScare::SequeParty)
        .Operation("SetKinematic", &JumpScare::SetKinematic);
}
