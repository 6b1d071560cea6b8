#include "game_flow/GameGestor.h"

#include "game_flow/GestorMapa.h"
#include "game_flow/MenuHUD.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "player/CamController.h"
#include "ui/OrvHud.h"

GameGestor* GameGestor::instance = nullptr;

void GameGestor::Awake() {}

void GameGestor::Start() {}

void GameGestor::OnDestroy() {}

void GameGestor::CogeReferences() {}

void GameGestor::CVControlMenu(bool) {}

void GameGestor::NoMiraNoMueve() {}

void GameGestor::MuertoQuitaControl() {}

void GameGestor::SecuenDead() {}

void GameGestor::DaControl() {}

void GameGestor::AfterInicio() {}

void GameGestor::SigueVideo() {}

void GameGestor::MenuBotonesRemove() {}

void GameGestor::prevCinematica() {}

void GameGestor::IniciCutScn() {}

void GameGestor::FinCutScene() {}

void GameGestor::prevJumpScare(platform::Transform*) {}

platform::Routine GameGestor::activaSkipe() {
    co_return;
}

void GameGestor::SaltarCinema() {}

void GameGestor::SacaTexto(const std::string&) {}

void GameGestor::SacaTextoLimpio(const std::string&) {}

void GameGestor::LimpiaPistas() {}

void GameGestor::FastRedFlash() {}

void GameGestor::FasGreenFlash() {}

void GameGestor::HazFade() {}

void GameGestor::QuitaFade() {}

void GameGestor::HaceRuido() {}

void GameGestor::Muerto(int32_t) {}

void GameGestor::ASkContinue() {}

void GameGestor::ContinuaVida() {}

void GameGestor::NoQuiereVideo() {}

void GameGestor::SiQuiereVideo() {}

void GameGestor::Comenzamos() {}

platform::Routine GameGestor::RestarThus() {
    co_return;
}

void GameGestor::GameOver(int32_t) {}

void GameGestor::GoodEnding() {}

void GameGestor::BadEnding() {}

void GameGestor::LanzaBadEnding() {}

void GameGestor::ActGameOver() {}

void GameGestor::ToMenu() {}

void GameGestor::PauseGame() {}

void GameGestor::ResumeGame() {}

void GameGestor::AskPowerUp() {}

void GameGestor::PowerUpClaim(int32_t) {}

void GameGestor::ActivaVntVideo() {}

void GameGestor::QuitaVideos() {}

void GameGestor::GestorLuces(bool) {}

void GameGestor::QuitaRate() {}

void GameGestor::Rateanos() {}

void GameGestor::ExitApp() {}

platform::Routine GameGestor::StartParty() {
    co_return;
}

platform::Routine GameGestor::QuitaTexto() {
    co_return;
}

platform::Routine GameGestor::ResetRuido() {
    co_return;
}

VELMOOR_COMPONENT(GameGestor, platform::Behaviour) {
    type.Field("timeFade", &GameGestor::timeFade)
        .Field("facil", &GameGestor::facil)
        .Field("mCamCtrl", &GameGestor::mCamCtrl)
        .Field("Reset", &GameGestor::Reset)
        .Field("puedoCambiarAudio", &GameGestor::puedoCambiarAudio)
        .Field("suenaGamePlay", &GameGestor::suenaGamePlay)
        .Field("nivel", &GameGestor::nivel)
        .Field("myHUD", &GameGestor::myHUD)
        .Field("myMenu", &GameGestor::myMenu)
        .Field("CVControles", &GameGestor::CVControles)
        .Field("CVMenu", &GameGestor::CVMenu)
        .Field("vidas", &GameGestor::vidas)
        .Field("mostrarCursor", &GameGestor::mostrarCursor)
        .Field("enCinematica", &GameGestor::enCinematica)
        .Field("cutScMapa", &GameGestor::cutScMapa)
        .Field("mGesCasa", &GameGestor::mGesCasa)
        .Field("AskPower", &GameGestor::AskPower)
        .Field("icon1", &GameGestor::icon1)
        .Field("check1", &GameGestor::check1)
        .Field("btnpower1", &GameGestor::btnpower1)
        .Field("icon2", &GameGestor::icon2)
        .Field("check2", &GameGestor::check2)
        .Field("btnpower2", &GameGestor::btnpower2)
        .Field("havFog", &GameGestor::havFog)
        .Field("darkColor", &GameGestor::darkColor)
        .Field("mBeam", &GameGestor::mBeam)
        .Field("secuRestart", &GameGestor::secuRestart)
        .Field("porRuido", &GameGestor::porRuido)
        .Field("myLetterBoxCanvas", &GameGestor::myLetterBoxCanvas)
        .Field("sigueCutScene", &GameGestor::sigueCutScene)
        .Field("miroDireccion", &GameGestor::miroDireccion)
        .Operation("CogeReferences", &GameGestor::CogeReferences)
        .Operation("CVControlMenu", &GameGestor::CVControlMenu)
        .Operation("NoMiraNoMueve", &GameGestor::NoMiraNoMueve)
        .Operation("MuertoQuitaControl", &GameGestor::MuertoQuitaControl)
        .Operation("SecuenDead", &GameGestor::SecuenDead)
        .Operation("DaControl", &GameGestor::DaControl)
        .Operation("AfterInicio", &GameGestor::AfterInicio)
        .Operation("SigueVideo", &GameGestor::SigueVideo)
        .Operation("MenuBotonesRemove", &GameGestor::MenuBotonesRemove)
        .Operation("prevCinematica", &GameGestor::prevCinematica)
        .Operation("IniciCutScn", &GameGestor::IniciCutScn)
        .Operation("FinCutScene", &GameGestor::FinCutScene)
        .Operation("prevJumpScare", &GameGestor::prevJumpScare)
        .Operation("activaSkipe", &GameGestor::activaSkipe)
        .Operation("SaltarCinema", &GameGestor::SaltarCinema)
        .Operation("SacaTexto", &GameGestor::SacaTexto)
        .Operation("SacaTextoLimpio", &GameGestor::SacaTextoLimpio)
        .Operation("LimpiaPistas", &GameGestor::LimpiaPistas)
        .Operation("FastRedFlash", &GameGestor::FastRedFlash)
        .Operation("FasGreenFlash", &GameGestor::FasGreenFlash)
        .Operation("HazFade", &GameGestor::HazFade)
        .Operation("QuitaFade", &GameGestor::QuitaFade)
        .Operation("HaceRuido", &GameGestor::HaceRuido)
        .Operation("Muerto", &GameGestor::Muerto)
        .Operation("ASkContinue", &GameGestor::ASkContinue)
        .Operation("ContinuaVida", &GameGestor::ContinuaVida)
        .Operation("NoQuiereVideo", &GameGestor::NoQuiereVideo)
        .Operation("SiQuiereVideo", &GameGestor::SiQuiereVideo)
        .Operation("Comenzamos", &GameGestor::Comenzamos)
        .Operation("RestarThus", &GameGestor::RestarThus)
        .Operation("GameOver", &GameGestor::GameOver)
        .Operation("GoodEnding", &GameGestor::GoodEnding)
        .Operation("BadEnding", &GameGestor::BadEnding)
        .Operation("LanzaBadEnding", &GameGestor::LanzaBadEnding)
        .Operation("ActGameOver", &GameGestor::ActGameOver)
        .Operation("ToMenu", &GameGestor::ToMenu)
        .Operation("PauseGame", &GameGestor::PauseGame)
        .Operation("ResumeGame", &GameGestor::ResumeGame)
        .Operation("AskPowerUp", &GameGestor::AskPowerUp)
        .Operation("PowerUpClaim", &GameGestor::PowerUpClaim)
        .Operation("ActivaVntVideo", &GameGestor::ActivaVntVideo)
        .Operation("QuitaVideos", &GameGestor::QuitaVideos)
        .Operation("GestorLuces", &GameGestor::GestorLuces)
        .Operation("QuitaRate", &GameGestor::QuitaRate)
        .Operation("Rateanos", &GameGestor::Rateanos)
        .Operation("ExitApp", &GameGestor::ExitApp);
}
