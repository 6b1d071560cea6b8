/*
 * Steps through a cutscene's numbered lines with one counter, fraseEnd1, and sends text to the
 * game controller. The counter moves before it is used, so it names the last line taken, and the
 * track events must come in the order of the lines.
 */
#include "game_flow/GestorFrases.h"

#include "game_flow/GameGestor.h"
#include "game_flow/MenuHUD.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"

// With the counter at 0 the first call returns the term ending in "1". Each call uses up a line,
// so it cannot serve to peek at the next term.
std::string GestorFrases::PreparaString() {
    ++fraseEnd1;
    return category + fraseSumada + std::to_string(fraseEnd1);
}

void GestorFrases::TMLFrase() {
    // The term is built before the controller is looked up, so the count keeps pace with the
    // cutscene even when nothing can be shown.
    const std::string line = platform::Localization::Translate(PreparaString());
    if (GameGestor* game = GameGestor::Instance()) game->SacaTextoLimpio(line);
}

void GestorFrases::TMLFraseBaja() {
    ++fraseEnd1;
}

void GestorFrases::ResetFrase() {
    fraseEnd1 = 0;
}

// Passes the text on as it came, without touching the counter.
void GestorFrases::SacaFraseString(const std::string& texto) {
    if (GameGestor* game = GameGestor::Instance()) game->SacaTexto(texto);
}

void GestorFrases::AddSkip() {
    const GameGestor* game = GameGestor::Instance();
    if (game && game->myMenu && game->myMenu->botonSkip)
        game->myMenu->botonSkip->gameObject()->SetActive(true);
}

// The cutscene's last track event; its end is handled by the game controller.
void GestorFrases::FinCinema() {}

VELMOOR_COMPONENT(GestorFrases, platform::Behaviour) {
    type.Field("fraseEnd1", &GestorFrases::fraseEnd1)
        .Field("fraseSumada", &GestorFrases::fraseSumada)
        .Field("category", &GestorFrases::category)
        .Operation("PreparaString", &GestorFrases::PreparaString)
        .Operation("TMLFrase", &GestorFrases::TMLFrase)
        .Operation("TMLFraseBaja", &GestorFrases::TMLFraseBaja)
        .Operation("ResetFrase", &GestorFrases::ResetFrase)
        .Operation("SacaFraseString", &GestorFrases::SacaFraseString)
        .Operation("AddSkip", &GestorFrases::AddSkip)
        .Operation("FinCinema", &GestorFrases::FinCinema);
}
