/*
 * Kills the player within one call, with no wait of its own: it locks the view, enters the
 * player's death, takes the controls and asks for the continue.
 */
#include "scares/TrigerMuerto.h"

#include "game_flow/GameGestor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"

void TrigerMuerto::AutoActivation() {
    if (orvane::CamController* cam = orvane::CamController::Instance()) cam->canLook = false;
    if (orvane::OrviPlayer* player = orvane::OrviPlayer::Instance())
        if (auto* salud = player->GetComponent<orvane::Salud>()) salud->MueroRestart();
    if (GameGestor* game = GameGestor::Instance()) {
        game->MuertoQuitaControl();
        // Passes 1, where the entity and window scares pass 0.
        game->Muerto(1);
    }
}

VELMOOR_COMPONENT(TrigerMuerto, platform::Behaviour) {
    type.Operation("AutoActivation", &TrigerMuerto::AutoActivation);
}
