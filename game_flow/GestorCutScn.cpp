/*
 * Forces the player's gaze onto an object by enabling that object's ForceLookMe and passing it
 * three timings. The public cutscene calls differ in their guards and timings but all end in Look,
 * which sets cutsceneHasPlayed. That flag blocks every kind except CutSceneFast, which ignores it
 * yet still sets it, so a fast look also holds back the others until the flag is cleared.
 */
#include "game_flow/GestorCutScn.h"

#include "ai/ForceLookMe.h"
#include "ai/GestorIA.h"
#include "game_flow/GameGestor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

#include <string>

void GestorCutScn::startMyCutscene(platform::GameObject* lookMe) {
    if (cutsceneHasPlayed) return;
    Look(lookMe, 2.0f, 5.0f, 0.25f);
}

void GestorCutScn::CutsceneRuidoso(platform::GameObject* lookMe) {
    if (cutsceneHasPlayed) return;
    Look(lookMe, 6.0f, 5.0f, 0.25f);
}

void GestorCutScn::CutSceneFast(platform::GameObject* lookMe) {
    if (!PlayerUnseen()) return;
    // Cleared before Look runs, and stays cleared even if lookMe turns out to have no ForceLookMe.
    if (GameGestor* game = GameGestor::Instance()) game->miroDireccion = false;
    Look(lookMe, 1.0f, 10.0f, 0.05f);
}

void GestorCutScn::CutSceneBreve(platform::GameObject* lookMe) {
    // PlayerUnseen is asked first, so its log line is written even when the cutscene has already
    // played.
    if (!PlayerUnseen() || cutsceneHasPlayed) return;
    Look(lookMe, 2.0f, 5.0f, 0.25f);
}

void GestorCutScn::FlashColor() {
    if (GameGestor* game = GameGestor::Instance()) game->FastRedFlash();
}

// The flag is set and the hints are cleared before the target is checked: a null object, or one
// without ForceLookMe, starts no look but still uses up the cutscene.
void GestorCutScn::Look(platform::GameObject* lookMe, float gazeSeconds, float lerpFactor,
                        float delaySeconds) {
    cutsceneHasPlayed = true;
    if (GameGestor* game = GameGestor::Instance()) game->LimpiaPistas();
    ForceLookMe* look = lookMe ? lookMe->GetComponent<ForceLookMe>() : nullptr;
    if (!look) return;
    look->SetEnabled(true);
    look->forceLookAt(gazeSeconds, lerpFactor, delaySeconds);
}

// Without a director the answer is false, so the guarded cutscenes do not play.
bool GestorCutScn::PlayerUnseen() const {
    const GestorIA* director = GestorIA::Instance();
    const bool unseen = director && director->mePuedoEsconde;
    platform::Debug::Log("no se mueve" + std::string(cutsceneHasPlayed ? "True" : "False") + "puedo hide " +
                         (unseen ? "True" : "False"));
    return unseen;
}

VELMOOR_COMPONENT(GestorCutScn, platform::Behaviour) {
    type.Field("cutsceneHasPlayed", &GestorCutScn::cutsceneHasPlayed)
        .Field("puntoCutscene", &GestorCutScn::puntoCutscene)
        .Field("puntoPadres", &GestorCutScn::puntoPadres)
        .Operation("startMyCutscene", &GestorCutScn::startMyCutscene)
        .Operation("CutsceneRuidoso", &GestorCutScn::CutsceneRuidoso)
        .Operation("CutSceneFast", &GestorCutScn::CutSceneFast)
        .Operation("CutSceneBreve", &GestorCutScn::CutSceneBreve)
        .Operation("FlashColor", &GestorCutScn::FlashColor);
}
