/*
 * Plays the push as a chain in which each step starts the next: QuitoControl, SigueTodo,
 * FirstTeleport, Desplaza, Caida. Invoke and coroutines do the waiting, while startpost,
 * startrotas and elapsedTime carry the slide between steps. Singletons are looked up again at each
 * use, and a missing one only drops its own effect. The cutscene begun at the start is ended in
 * Caida, so every path through the chain has to reach it.
 */
#include "scares/Empujon.h"

#include "audio_fx/SoundManager.h"
#include "game_flow/GameGestor.h"
#include "game_flow/MenuHUD.h"
#include "game_flow/OrvCore.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "ui/UIEffects.h"

using orvane::CamController;
using orvane::InteractionManagerScript;
using platform::Transform;

namespace {
constexpr float kUpwardsModifier = 3.0f;

void LookOff() {
    if (CamController* cam = CamController::Instance()) cam->canLook = false;
}

// True brings the black up over the picture, false clears it.
void BlackOverlay(bool in) {
    MenuHUD* menu = MenuHUD::Instance();
    if (!menu || !menu->FadeBackBlack) return;
    if (in)
        menu->FadeBackBlack->DoFadeIn();
    else
        menu->FadeBackBlack->DoFadeOut();
}
}  // namespace

void Empujon::QuitoControl() {
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance())
        manager->BeginCutscene(false);
    LookOff();
    Invoke("SigueTodo", 1.0f);
}

void Empujon::SigueTodo() {
    // Due 1.0 + 2.0 = 3.0 s after QuitoControl. With the default waitTime that falls between the
    // start of the black, at about 2.3 s, and the waking at about 3.45 s.
    Invoke("FraseLore", 2.0f);
    if (CamController* cam = CamController::Instance()) cam->PrevJump();
    if (m_Rigidbody) {
        // The body is detached first so that it no longer moves with its parent, and made
        // non-kinematic before the blast because a kinematic body ignores forces.
        m_Rigidbody->transform()->SetParent(nullptr);
        m_Rigidbody->isKinematic = false;
        // The blast is centred on this object, so where it stands relative to the body decides
        // which way the body flies.
        m_Rigidbody->AddExplosionForce(power, transform()->position(), radio, kUpwardsModifier,
                                       platform::ForceMode::Force);
    }
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundSonido("push");
    if (GameGestor* game = GameGestor::Instance()) game->CVControlMenu(false);
    FirstTeleport(posdoorFront.get());
}

void Empujon::FirstTeleport(Transform* posDestino) {
    // FirstTeleport is also an operation of its own, so it takes the controls and the look itself;
    // coming from SigueTodo, this repeats what QuitoControl did.
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance())
        manager->BeginCutscene(false);
    LookOff();
    if (const orvane::OrviPlayer* player = orvane::OrviPlayer::Instance()) {
        // Saved once, before the slide: blending from the player's live pose would add each
        // frame's move to the last one.
        startpost = player->transform()->position();
        startrotas = player->transform()->rotation();
    }
    StartCoroutine(Desplaza(posDestino), "Desplaza");
}

void Empujon::FraseLore() {
    if (GameGestor* game = GameGestor::Instance()) game->SacaTexto("lore3");
}

// Without a destination the player stays where he is; the fall still hands him back.
platform::Routine Empujon::Desplaza(platform::Ref<Transform> destino) {
    co_await platform::WaitForSeconds{0.1f};
    if (!destino) {
        platform::Debug::Log("Empujon: '" + objectName() + "' has no posdoorFront; the player is not moved.");
        StartCoroutine(Caida(), "Caida");
        co_return;
    }
    // With waitTime 0.1 and frames of 0.04 s, t takes the values 0, 0.4 and 0.8, and then the loop
    // ends. A waitTime of zero skips the loop, so the division by it is not reached.
    while (elapsedTime < waitTime) {
        const float t = elapsedTime / waitTime;
        if (const orvane::OrviPlayer* player = orvane::OrviPlayer::Instance())
            player->transform()->SetPositionAndRotation(
                startpost + (destino->position() - startpost) * t,
                platform::Rotation::Lerp(startrotas, destino->rotation(), t));
        if (CamController* cam = CamController::Instance()) cam->soloFollow = true;
        elapsedTime += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    // The loop stops short of t = 1, so the exact spot is set here.
    if (const orvane::OrviPlayer* player = orvane::OrviPlayer::Instance())
        player->transform()->SetPosition(destino->position());
    // Lets one frame pass with the player in place, soloFollow still on, before the camera is
    // updated.
    co_await platform::NextFrame{};
    // The loop does not clear the clock itself; without this a second push would skip its slide.
    elapsedTime = 0.0f;
    if (CamController* cam = CamController::Instance()) {
        cam->UpdateCameraToCurrentRotation();
        cam->soloFollow = false;
    }
    StartCoroutine(Caida(), "Caida");
}

// Counted from its own start, the fall sounds at 0.65 s, the black begins at 1.10 s and the player
// wakes at 2.25 s.
platform::Routine Empujon::Caida() {
    co_await platform::WaitForSeconds{0.65f};
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundSonido("caida");
    co_await platform::WaitForSeconds{0.45f};
    BlackOverlay(true);
    co_await platform::WaitForSeconds{1.15f};
    // The reload and the camera's recovery come before the overlay is cleared, so the change of
    // place happens behind the black. The cutscene is ended after them, once the player is back.
    if (orvane::OrvCore* core = orvane::OrvCore::Instance()) core->Reload();
    if (CamController* cam = CamController::Instance()) cam->AfterJump();
    if (GameGestor* game = GameGestor::Instance()) game->CVControlMenu(true);
    BlackOverlay(false);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->GestorBackSound();
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance()) manager->EndCutscene(false);
    co_await platform::WaitForSeconds{0.75f};
}

VELMOOR_COMPONENT(Empujon, platform::Behaviour) {
    type.Field("m_Rigidbody", &Empujon::m_Rigidbody)
        .Field("power", &Empujon::power)
        .Field("radio", &Empujon::radio)
        .Field("posdoorFront", &Empujon::posdoorFront)
        .Field("startpost", &Empujon::startpost)
        .Field("startrotas", &Empujon::startrotas)
        .Field("elapsedTime", &Empujon::elapsedTime)
        .Field("waitTime", &Empujon::waitTime)
        .Operation("QuitoControl", &Empujon::QuitoControl)
        .Operation("SigueTodo", &Empujon::SigueTodo)
        .Operation("FirstTeleport", &Empujon::FirstTeleport)
        .Operation("FraseLore", &Empujon::FraseLore);
}
