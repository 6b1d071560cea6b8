/*
 * Turns calls from the AI and from animation events into animator triggers, direct state plays and
 * sounds. Walking, running, idling, stun, attack and door breaking go through NewTrigger, which
 * sets one trigger and clears the others listed in acciones, so an old request cannot fire later.
 * Awake fills in the links that the other methods use, and each method checks its links for null
 * and skips that part of its work when one is missing.
 */
#include "ai/AnimController.h"

#include "ai/StateController.h"
#include "audio_fx/SoundManager.h"
#include "game_flow/GameGestor.h"
#include "game_flow/MenuHUD.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"
#include "scares/JumpScare.h"
#include "ui/UIEffects.h"

using platform::Debug;

// Links already set in level content are kept; the search upward through the parents fills only
// the empty ones.
void AnimController::Awake() {
    if (!mJump) mJump = gameObject()->GetComponentInParent<JumpScare>();
    if (!animator) animator = gameObject()->GetComponentInParent<platform::Animator>();
    if (!miStCtrl) miStCtrl = gameObject()->GetComponentInParent<StateController>();
}

void AnimController::Start() {
    if (orvane::OrviPlayer* player = orvane::OrviPlayer::Instance())
        mPlayerCtrl = player->GetComponent<orvane::ControlPlayer>();
    // The first sound comes after 1 s, then one every 12 s. The method is named by a string, so a
    // rename has to reach this line too.
    InvokeRepeating("AnimaSoundWalk", 1.0f, 12.0f);
}

// A trigger missing from acciones is not cleared here and stays set until the animator consumes
// it.
void AnimController::ResetAllTriggersExcept(std::string trigger) {
    if (!animator) return;
    for (const std::string& name : acciones)
        if (name != trigger) animator->ResetTrigger(name);
}

// The reset skips the new name, so it cannot undo the trigger just set. With acciones holding
// enpose, andando and correr, a call with correr clears the first two.
void AnimController::NewTrigger(std::string newTrigg) {
    if (animator) animator->SetTrigger(newTrigg);
    ResetAllTriggersExcept(newTrigg);
}

// Playback speed goes back to 1 first, so the idle pose does not inherit a changed rate.
void AnimController::Parado() {
    if (animator) animator->speed = 1.0f;
    NewTrigger("enpose");
}

// Once the kill has been asked for, nothing may take the attack animation's place.
void AnimController::Andar() {
    if (miStCtrl && miStCtrl->atacando) return;
    NewTrigger("andando");
}

void AnimController::Correr() {
    if (miStCtrl && miStCtrl->atacando) return;
    const GameGestor* game = GameGestor::Instance();
    // Running needs facil above 1: a value of 2 gives correr, 1 gives andando, and so does a
    // missing GameGestor.
    NewTrigger(game && game->facil > 1 ? "correr" : "andando");
}

void AnimController::Aturdida() {
    NewTrigger("aturdida");
}

// Has no atacando check, unlike Andar and Correr, since this is the animation that flag protects.
// The sound does not depend on the animator, so it is requested even without one.
void AnimController::JumpSCare() {
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSonido(jumpKill);
    NewTrigger("atacar");
}

void AnimController::BreakDoor() {
    NewTrigger("romper");
}

// Sets its trigger directly, so triggers already waiting are left alone.
void AnimController::TalkRazev() {
    if (animator) animator->SetTrigger("Talk");
}

// Play enters the burn state at once, while goBad waits for a transition that uses it. The listed
// triggers are cleared first, so that none left over pulls the animator out again.
void AnimController::PlayBurn() {
    Debug::Log("Modo Berseker");
    ResetAllTriggersExcept("quemada");
    if (!animator) return;
    animator->Play("Quemada");
    animator->SetTrigger("goBad");
}

// Only asks through a trigger, so the change waits for a matching transition, unlike the jump in
// PlayBurn.
void AnimController::ReduceBurn() {
    if (animator) animator->SetTrigger("goGood");
}

// A bool is not consumed by a transition as a trigger is, so the crouch holds until it is set to
// false.
void AnimController::AnimCrouch() {
    if (animator) animator->SetBool("Crouched", true);
}

// Enters the named state directly instead of waiting for a trigger, so the name must match a state
// in the animator.
void AnimController::PlayState(const char* state) {
    if (animator) animator->Play(state);
}

void AnimController::SimpleJump() {
    PlayState("SM_JumpscareCut");
}
void AnimController::TurnFront() {
    PlayState("TurnFront");
}
void AnimController::TurnBack() {
    PlayState("TurnBack");
}
void AnimController::AnimEscala() {
    PlayState("Escaleras");
}

void AnimController::MeteNegro() {
    if (MenuHUD* hud = MenuHUD::Instance(); hud && hud->FadeBackBlack) hud->FadeBackBlack->DoFadeIn();
}

void AnimController::SueltaCam() {
    Debug::Log("Desde animacion me llaman y quito rigid");
    if (mJump) mJump->QuitaRigid();
}

// The sequence is started on mJump, so the scare owns the coroutine, not this controller.
void AnimController::Aterriza() {
    Debug::Log("Fin JSC");
    if (mJump) mJump->StartCoroutine(mJump->SecuenciaAtaque(), "SecuenciaAtaque");
}

void AnimController::AnimaSoundWalk() {
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSonido3D(patrol, gameObject());
}

// Content and calls by name depend on these strings, so keep them in step with the members.
// mPlayerCtrl is left out because Start looks it up.
VELMOOR_COMPONENT(AnimController, platform::Behaviour) {
    type.Field("animator", &AnimController::animator)
        .Field("miStCtrl", &AnimController::miStCtrl)
        .Field("mJump", &AnimController::mJump)
        .Field("acciones", &AnimController::acciones)
        .Field("patrol", &AnimController::patrol)
        .Field("jumpTaunt", &AnimController::jumpTaunt)
        .Field("jumpKill", &AnimController::jumpKill)
        .Operation("ResetAllTriggersExcept", &AnimController::ResetAllTriggersExcept)
        .Operation("NewTrigger", &AnimController::NewTrigger)
        .Operation("Parado", &AnimController::Parado)
        .Operation("Andar", &AnimController::Andar)
        .Operation("Correr", &AnimController::Correr)
        .Operation("Aturdida", &AnimController::Aturdida)
        .Operation("JumpSCare", &AnimController::JumpSCare)
        .Operation("BreakDoor", &AnimController::BreakDoor)
        .Operation("TalkRazev", &AnimController::TalkRazev)
        .Operation("PlayBurn", &AnimController::PlayBurn)
        .Operation("ReduceBurn", &AnimController::ReduceBurn)
        .Operation("AnimCrouch", &AnimController::AnimCrouch)
        .Operation("SimpleJump", &AnimController::SimpleJump)
        .Operation("TurnFront", &AnimController::TurnFront)
        .Operation("TurnBack", &AnimController::TurnBack)
        .Operation("AnimEscala", &AnimController::AnimEscala)
        .Operation("MeteNegro", &AnimController::MeteNegro)
        .Operation("SueltaCam", &AnimController::SueltaCam)
        .Operation("Aterriza", &AnimController::Aterriza)
        .Operation("AnimaSoundWalk", &AnimController::AnimaSoundWalk);
}
