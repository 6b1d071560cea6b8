/*
 * Plays an entity's kill as a timed coroutine. Jumpscare1 takes the controls and the view, and
 * QuitaRigid picks the sequence that SmilerType names. Each sequence fades to black, offers the
 * continue and ends by handing the camera back and waking the entity's brain. The slide onto the
 * bone is a second coroutine that runs beside the sequence and keeps its progress in elapsedTime.
 * The rag-doll part stands apart: OnEnable records the joint anchors, and SetKinematic writes them
 * back before it switches the bodies.
 */
#include "scares/JumpScare.h"

#include "ai/StateController.h"
#include "game_flow/GameGestor.h"
#include "game_flow/MenuHUD.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "ui/UIEffects.h"

#include <algorithm>

using platform::Debug;
using platform::Vec3;

namespace {

// Where the slide leaves the camera on the bone: at it, turned back toward the player.
const platform::Quat kFacingBack = platform::Rotation::Euler(0.0f, 180.0f, 0.0f);

// The connected anchor the joint is (or will be) tied with. A joint that works its
// connected anchor out does so when physics first ties it, after this component is
// enabled, so the value is worked out here the same way from the pose the bodies
// hold now; a rag doll whose joints hold keeps that value through any fall.
Vec3 TiedConnectedAnchor(const platform::Joint& joint) {
    // A connected anchor that was set by hand is already the value wanted.
    if (!joint.autoConfigureConnectedAnchor) return joint.connectedAnchor;
    const Vec3 world = joint.transform()->TransformPoint(joint.anchor);
    // The joint's anchor goes through world space into the connected body's space. With that body
    // at (0, 1, 0), unrotated and unscaled, a world point of (0, 1.5, 0) gives (0, 0.5, 0). With
    // no connected body the joint is tied to the world, so the world point is the answer.
    return joint.connectedBody ? joint.connectedBody->transform()->InverseTransformPoint(world) : world;
}

// Without a menu or its fade the picture stays as it is; the callers' waits do not depend on the
// fade, so the continue offer still comes on time.
void FadeToBlack() {
    if (MenuHUD* menu = MenuHUD::Instance())
        if (menu->FadeBackBlack) menu->FadeBackBlack->DoFadeIn();
}

void OfferContinue() {
    if (GameGestor* game = GameGestor::Instance()) game->Muerto(0);
}

}  // namespace

// Both lists get one entry per child at the child's own index. A null child keeps its zero entry,
// so the entries after it still line up with their joints.
void ragdoll::RecordAnchors(const std::vector<platform::Ref<platform::Joint>>& children,
                            std::vector<Vec3>& connectedAnchor, std::vector<Vec3>& anchor) {
    connectedAnchor.assign(children.size(), Vec3{0.0f});
    anchor.assign(children.size(), Vec3{0.0f});
    for (size_t i = 0; i < children.size(); ++i)
        if (const platform::Joint* joint = children[i].get()) {
            connectedAnchor[i] = TiedConnectedAnchor(*joint);
            anchor[i] = joint->anchor;
        }
}

// Called before anything was recorded, this leaves the anchors alone and still switches the
// bodies.
void ragdoll::SetKinematic(const std::vector<platform::Ref<platform::Joint>>& children,
                           const std::vector<Vec3>& connectedAnchor, const std::vector<Vec3>& anchor,
                           const std::vector<RagDollElement>& bones, bool kinematic) {
    // The lists are public fields and can differ in length, so only indices found in all three are
    // used: 12 children with 10 records restore the first 10.
    const size_t recorded = std::min(connectedAnchor.size(), anchor.size());
    for (size_t i = 0; i < children.size() && i < recorded; ++i)
        if (platform::Joint* joint = children[i].get()) {
            joint->connectedAnchor = connectedAnchor[i];
            joint->anchor = anchor[i];
        }
    // The bodies come after the anchors, so that bones released to physics start from joints
    // already back on their recorded ties.
    for (const RagDollElement& bone : bones)
        if (bone.rb) bone.rb->isKinematic = kinematic;
}

void JumpScare::OnEnable() {
    gameCamera = orvane::CamController::Instance();
    ragdoll::RecordAnchors(children, _connectedAnchor, _anchor);
}

void JumpScare::SetKinematic(bool newValue) {
    ragdoll::SetKinematic(children, _connectedAnchor, _anchor, ragdollJoints, newValue);
}

// The sequence is started before the camera is looked at, so a scene without a camera still gets
// the fade and the continue offer.
void JumpScare::Jumpscare1() {
    if (GameGestor* game = GameGestor::Instance()) game->MuertoQuitaControl();
    QuitaRigid();
    Debug::Log("paso 1 JC");
    orvane::CamController* cam = gameCamera.get();
    if (!cam) return;
    cam->canLook = false;
    cam->jumpscare = true;
    cam->target = eyes;
    // Only the generic attack goes onto the bone at once; the Faceling sequence does it after its
    // first wait, and the PartyGoer shows the scare through a camera of its own.
    if (SmilerType == kGenericAttack) CarryCameraOnBone();
    if (SmilerType == kPartyGoer && mCamParty) mCamParty->SetEnabled(true);
}

void JumpScare::QuitaRigid() {
    Debug::Log("paso 2 JC");
    // A value outside the three kinds starts no sequence.
    switch (SmilerType) {
        case kGenericAttack:
            StartCoroutine(SecuenciaAtaque(), "SecuenciaAtaque");
            break;
        case kFaceling:
            StartCoroutine(SequeFaceling(), "SequeFaceling");
            break;
        case kPartyGoer:
            StartCoroutine(SequeParty(), "SequeParty");
            break;
        default:
            break;
    }
}

// Counted from the start, the shake comes at 0.4 s, the fade at 1.0 s, the continue at 2.0 s and
// the camera's return at 3.8 s.
platform::Routine JumpScare::SecuenciaAtaque() {
    StareAtEyes("paso 3 JC");
    co_await platform::WaitForSeconds{0.4f};
    ShakeCamera(0.25f, 0.1f);
    co_await platform::WaitForSeconds{0.6f};
    FadeToBlack();
    co_await platform::WaitForSeconds{1.0f};
    OfferContinue();
    co_await platform::WaitForSeconds{1.8f};
    GiveCameraBack();
}

// The camera goes onto the bone at 0.641 s, the fade starts at 1.442 s, the continue comes at
// 2.442 s and the camera returns at 4.242 s. The clip and the slide start together.
platform::Routine JumpScare::SequeFaceling() {
    StareAtEyes("paso 3 JC Faceling");
    co_await platform::WaitForSeconds{0.641f};
    CarryCameraOnBone();
    if (gameCamera)
        if (auto* clips = gameCamera->GetComponent<platform::Animation>()) clips->Play("JumpFaceling");
    co_await platform::WaitForSeconds{0.801f};
    Debug::Log("paso 4 JC");
    FadeToBlack();
    co_await platform::WaitForSeconds{1.0f};
    OfferContinue();
    co_await platform::WaitForSeconds{1.8f};
    GiveCameraBack();
}

// Keeps the times of SecuenciaAtaque with a shorter, weaker shake, and the camera is not parented
// to a bone.
platform::Routine JumpScare::SequeParty() {
    StareAtEyes("paso 3 JC");
    co_await platform::WaitForSeconds{0.4f};
    ShakeCamera(0.05f, 0.02f);
    co_await platform::WaitForSeconds{0.6f};
    FadeToBlack();
    co_await platform::WaitForSeconds{1.0f};
    OfferContinue();
    co_await platform::WaitForSeconds{1.8f};
    // The entity's own camera goes off before the player's camera is handed back.
    if (SmilerType == kPartyGoer && mCamParty) mCamParty->SetEnabled(false);
    GiveCameraBack();
}

void JumpScare::ShakeCamera(float duration, float amount) {
    if (!gameCamera) return;
    if (auto* shake = gameCamera->GetComponent<orvane::CameraShake>()) shake->Shake(duration, amount);
}

void JumpScare::StareAtEyes(const char* line) {
    if (gameCamera) gameCamera->target = eyes;
    Debug::Log(line);
}

void JumpScare::CarryCameraOnBone() {
    if (!gameCamera) return;
    gameCamera->transform()->SetParent(boneCamera.get());
    StartCoroutine(TeleportAnim(), "TeleportAnim");
}

// The player has the camera again, behind the continue window, and the entity
// ticks again (its kill flags stay until the restart re-arms it).
void JumpScare::GiveCameraBack() {
    if (orvane::CamController* cam = gameCamera.get()) {
        cam->AfterJump();
        // Detached before the scale is set, because a local scale of 1 under the bone would still
        // be multiplied by the bone's own.
        cam->transform()->SetParent(nullptr);
        cam->transform()->SetLocalScale(Vec3{1.0f});  // whatever the bone's scale was
    }
    if (auto* brain = GetComponent<StateController>()) {
        brain->aiActive = true;
        brain->ResetSee();
    }
}

// Each frame goes part of the way from where the camera is now, so the slide eases
// out and is over within waitTime.
platform::Routine JumpScare::TeleportAnim() {
    // With a waitTime of 0.5, the frame at 0.25 s has t = 0.5 and covers half of the distance
    // still left. A waitTime of 0 skips the loop, so nothing is divided by zero and the camera
    // goes straight to its place.
    co_await platform::WaitForSeconds{0.01f};
    while (elapsedTime < waitTime) {
        // Looked up again on each pass, since the camera may be gone after a wait.
        if (!gameCamera) co_return;
        platform::Transform* cam = gameCamera->transform();
        const float t = elapsedTime / waitTime;
        cam->SetLocalPosition(platform::Vec::Lerp(cam->localPosition(), Vec3{0.0f}, t));
        cam->SetLocalRotation(platform::Rotation::Slerp(cam->localRotation(), kFacingBack, t));
        elapsedTime += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    // Inside the loop t stays below 1, so the last step can stop short of the bone; this sets the
    // exact pose.
    if (gameCamera) {
        gameCamera->transform()->SetLocalPosition(Vec3{0.0f});
        gameCamera->transform()->SetLocalRotation(kFacingBack);
    }
    co_await platform::NextFrame{};
    // The progress is a field that outlives the coroutine. Left at its end value, it would make
    // the next slide skip its loop and jump into place.
    elapsedTime = 0.0f;
}

VELMOOR_RECORD(RagDollElement) {
    type.Field("rb", &RagDollElement::rb);
}

// The strings are the registered names, so renaming a member in C++ does not rename it here.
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
