#include "interaction/Escondite.h"

#include "ai/GestorIA.h"
#include "game_flow/GameGestor.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"

#include <cmath>

namespace orvane {

namespace {

// Half a second for the player to settle in; then, caught, the doors stand open for
// 4.5 s and the director remembers where he hid for 4.5 s more.
constexpr float kDockSettle = 0.5f, kDoorsOpen = 4.5f, kSeenAfterClose = 4.5f;

void SetDoorsTrigger(const Escondite& hide, const char* trigger) {
    if (!hide.havDoors) return;
    for (const auto& door : {hide.door1, hide.door2})
        if (door) door->SetTrigger(trigger);
}

void ClearSeenEntering() {
    if (GestorIA* director = GestorIA::Instance()) director->escondidoVisto = false;
}

}  // namespace

platform::Routine Escondite::EscondePlayer() {
    co_await platform::WaitForSeconds{kDockSettle};
    CamController* cam = CamController::Instance();
    if (cam) cam->CamDockFinish();
    // Without a director nobody hunts the player, so there is nobody to be caught by.
    GestorIA* director = GestorIA::Instance();
    if (!director) co_return;
    // Whether an entity has the player in sight is asked now, not when he got in: a
    // detection while he was climbing in still gives him away.
    if (director->mePuedoEsconde) {
        co_await platform::WaitForSeconds{kDoorsOpen};
        ClearSeenEntering();
        co_return;
    }
    SetDoorsTrigger(*this, "Open");
    if (cubePosVisto) director->destinoHide = cubePosVisto->position();
    director->escondidoVisto = true;
    GameGestor* game = GameGestor::Instance();
    if (game) game->SacaTexto("boolHide");
    if (OrviPlayer* player = OrviPlayer::Instance())
        player->gameObject()->SetLayer(InteractionManagerScript::kPlayerVisibleLayer);
    if (cam) {
        cam->docking = false;
        cam->jumpscare = true;
    }
    // Held in place for the entity; the kill and its continue give control back.
    if (game) game->NoMiraNoMueve();
    co_await platform::WaitForSeconds{kDoorsOpen};
    SetDoorsTrigger(*this, "Close");
    co_await platform::WaitForSeconds{kSeenAfterClose};
    ClearSeenEntering();
}

float Escondite::GetDistancePlayer(platform::Vec3 a, platform::Vec3 b) const {
    if (!OrviPlayer::Instance()) return 0.0f;
    return std::hypot(a.x - b.x, a.z - b.z);
}

VELMOOR_COMPONENT(Escondite, platform::Behaviour) {
    type.Field("havDoors", &Escondite::havDoors)
        .Field("door1", &Escondite::door1)
        .Field("door2", &Escondite::door2)
        .Field("cubePosVisto", &Escondite::cubePosVisto)
        .Operation("EscondePlayer", &Escondite::EscondePlayer)
        .Operation("LiberaPlayer", &Escondite::LiberaPlayer);
}

}  // namespace orvane
