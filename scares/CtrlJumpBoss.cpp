/*
 * Fits the boss to the shared chaser base, which does the reset, the knock-down, the death and the
 * footsteps, while this class supplies the pose, the sound name and the joint lists. Its kill is
 * cut into separate steps, Jumpscare1, QuitaRigid and FinJump, for content to time.
 */
#include "scares/CtrlJumpBoss.h"

#include "ai/StateController.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "player/CamController.h"

void CtrlJumpBoss::OnEnable() {
    // Fills the two vectors that SetKinematic passes back later, so children must be set before
    // the boss is enabled.
    ragdoll::RecordAnchors(children, _connectedAnchor, _anchor);
}

void CtrlJumpBoss::Start() {
    // The base call gathers the controller and the camera; without it AnulaDemon and Jumpscare1
    // could find nothing to act on.
    CtrlJumpscare::Start();
    posInicial = transform()->position();
    rotaInicial = transform()->eulerAngles();
}

void CtrlJumpBoss::ChaseTotal() {
    platform::Debug::Log("limpiado");
}

void CtrlJumpBoss::ResetAgent() {
    // The base ignores this while the boss is inactive, so switch it on before resetting it.
    ResetChaserTo(posInicial, rotaInicial);
}

void CtrlJumpBoss::Jumpscare1() {
    if (!gameCamera) return;
    // No target is set here, unlike in CtrlJumpVeza, so the camera keeps the one it had.
    gameCamera->canLook = false;
    gameCamera->jumpscare = true;
}

void CtrlJumpBoss::QuitaRigid() {
    KnockDown();
}

void CtrlJumpBoss::FinJump() {
    DieAndFadeOut();
}

void CtrlJumpBoss::AnulaDemon() {
    if (mCtroler) mCtroler->TransitionToState(mCtroler->StCinema.get());
}

void CtrlJumpBoss::SoundPisada() {
    Footstep(walkVeza);
}

void CtrlJumpBoss::SetKinematic(bool newValue) {
    ragdoll::SetKinematic(children, _connectedAnchor, _anchor, ragdollJoints, newValue);
}

VELMOOR_COMPONENT(CtrlJumpBoss, CtrlJumpscare) {
    type.Field("posInicial", &CtrlJumpBoss::posInicial)
        .Field("rotaInicial", &CtrlJumpBoss::rotaInicial)
        .Field("walkVeza", &CtrlJumpBoss::walkVeza)
        .Field("children", &CtrlJumpBoss::children)
        .Field("_connectedAnchor", &CtrlJumpBoss::_connectedAnchor)
        .Field("_anchor", &CtrlJumpBoss::_anchor)
        .Field("ragdollJoints", &CtrlJumpBoss::ragdollJoints)
        .Operation("ChaseTotal", &CtrlJumpBoss::ChaseTotal)
        .Operation("MiraManos", &CtrlJumpBoss::MiraManos)
        .Operation("QuitaRigid", &CtrlJumpBoss::QuitaRigid)
        .Operation("FinJump", &CtrlJumpBoss::FinJump)
        .Operation("AnulaDemon", &CtrlJumpBoss::AnulaDemon)
        .Operation("SoundPisada", &CtrlJumpBoss::SoundPisada)
        .Operation("SetKinematic", &CtrlJumpBoss::SetKinematic);
}
