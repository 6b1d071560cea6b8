/*
 * Gates a scripted shot on the director's mePuedoEsconde flag and, apart from that, notes the
 * StateController of what its trigger touches. ActivaVideo locks the view and starts the
 * animation; canLook then stays false until FinVideoHide runs, so whatever plays the shot must
 * call it at the end. QuitaFade is a separate step, because both of the others call HazFade.
 */
#include "scares/AvisaPosicion.h"

#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "game_flow/GameGestor.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "player/CamController.h"

void AvisaPosicion::OnTriggerEnter(platform::Collider* other) {
    Avisa(other);
}

void AvisaPosicion::OnTriggerStay(platform::Collider* other) {
    // Repeated while the entity stays, so one already inside is still noted when puedoAvisar turns
    // true later.
    Avisa(other);
}

void AvisaPosicion::Avisa(platform::Collider* other) {
    // Leaving the volume does not clear the reference, so it can point at an entity that is no
    // longer there.
    if (puedoAvisar && other && other->gameObject()->layer() == kEntityLayer)
        otherState = other->GetComponent<StateController>();
}

void AvisaPosicion::ActivaVideo() {
    const GestorIA* director = GestorIA::Instance();
    // Tested before anything is touched: a refused shot leaves the controls, the fade and the view
    // as they were.
    if (!director || !director->mePuedoEsconde) return;
    if (GameGestor* game = GameGestor::Instance()) {
        game->NoMiraNoMueve();
        game->HazFade();
    }
    if (mCamCtrl) mCamCtrl->canLook = false;
    if (!mAnim) return;
    if (mmclAnim)
        mAnim->Play(mmclAnim->name());
    else
        mAnim->Play();
}

void AvisaPosicion::FinVideoHide() {
    if (mCamCtrl) mCamCtrl->canLook = true;
    if (GameGestor* game = GameGestor::Instance()) {
        game->HazFade();
        game->CVControlMenu(true);
    }
    if (auto* manager = orvane::InteractionManagerScript::Instance()) manager->EndCutscene(true);
}

void AvisaPosicion::QuitaFade() {
    if (GameGestor* game = GameGestor::Instance()) game->QuitaFade();
}

VELMOOR_COMPONENT(AvisaPosicion, platform::Behaviour) {
    type.Field("puedoAvisar", &AvisaPosicion::puedoAvisar)
        .Field("otherState", &AvisaPosicion::otherState)
        .Field("mCamCtrl", &AvisaPosicion::mCamCtrl)
        .Field("mAnim", &AvisaPosicion::mAnim)
        .Field("mmclAnim", &AvisaPosicion::mmclAnim)
        .Operation("ActivaVideo", &AvisaPosicion::ActivaVideo)
        .Operation("FinVideoHide", &AvisaPosicion::FinVideoHide)
        .Operation("QuitaFade", &AvisaPosicion::QuitaFade)
        .Operation("Investiga", &AvisaPosicion::Investiga);
}
