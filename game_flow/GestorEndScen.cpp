/*
 * Goes straight from the level opening to play and its first hint; without a game controller
 * neither happens.
 */
#include "game_flow/GestorEndScen.h"

#include "game_flow/GameGestor.h"
#include "platform/core/Reflection.h"

void GestorEndScen::InicioCasa() {
    ComienzaCasa();
}

void GestorEndScen::ComienzaCasa() {
    GameGestor* game = GameGestor::Instance();
    if (!game) return;
    game->Comenzamos();
    game->SacaTexto("lv1intro2");
}

VELMOOR_COMPONENT(GestorEndScen, GestorMapa) {
    type.Operation("LanzaIntro", &GestorEndScen::LanzaIntro);
}
