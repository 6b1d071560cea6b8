#include "game_flow/MenuHUD.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIEffects.h"

MenuHUD* MenuHUD::instance = nullptr;

void MenuHUD::Awake() {}

void MenuHUD::Start() {}

void MenuHUD::OnDestroy() {}

void MenuHUD::ToMenu() {}

void MenuHUD::Damelos() {}

void MenuHUD::Restalos() {}

void MenuHUD::SiContinua() {}

void MenuHUD::NoContinua() {}

void MenuHUD::LoadMenu() {}

void MenuHUD::Inicializa() {}

platform::Routine MenuHUD::Quitacontador() {
    co_return;
}

VELMOOR_COMPONENT(MenuHUD, platform::Behaviour) {
    type.Field("botonSkip", &MenuHUD::botonSkip)
        .Field("botonAMenu", &MenuHUD::botonAMenu)
        .Field("botonRate", &MenuHUD::botonRate)
        .Field("btnVideo", &MenuHUD::btnVideo)
        .Field("pistas", &MenuHUD::pistas)
        .Field("pistasFondo", &MenuHUD::pistasFondo)
        .Field("FadeBackBlack", &MenuHUD::FadeBackBlack)
        .Field("wdContinue", &MenuHUD::wdContinue)
        .Field("wdGameOver", &MenuHUD::wdGameOver)
        .Field("msgFinal", &MenuHUD::msgFinal)
        .Field("LoreWin", &MenuHUD::LoreWin)
        .Field("contador", &MenuHUD::contador)
        .Field("gameOverTotal", &MenuHUD::gameOverTotal)
        .Field("initialized", &MenuHUD::initialized)
        .Field("closeWindow", &MenuHUD::closeWindow)
        .Field("btnChVide", &MenuHUD::btnChVide)
        .Field("btnChCoin", &MenuHUD::btnChCoin)
        .Field("fraseCheck", &MenuHUD::fraseCheck)
        .Field("loretxt", &MenuHUD::loretxt)
        .Field("Titleloretxt", &MenuHUD::Titleloretxt)
        .Field("goTimer", &MenuHUD::goTimer)
        .Field("goMsgFin", &MenuHUD::goMsgFin)
        .Field("goCopa", &MenuHUD::goCopa)
        .Field("goGema", &MenuHUD::goGema)
        .Field("monedas", &MenuHUD::monedas)
        .Field("aCoinda", &MenuHUD::aCoinda)
        .Field("wdGameOverG", &MenuHUD::wdGameOverG)
        .Field("mAnim", &MenuHUD::mAnim)
        .Field("howCoin", &MenuHUD::howCoin)
        .Field("contTex", &MenuHUD::contTex)
        .Field("videosVistos", &MenuHUD::videosVistos)
        .Field("videosOk", &MenuHUD::videosOk)
        .Operation("ToMenu", &MenuHUD::ToMenu)
        .Operation("Damelos", &MenuHUD::Damelos)
        .Operation("Restalos", &MenuHUD::Restalos)
        .Operation("SiContinua", &MenuHUD::SiContinua)
        .Operation("NoContinua", &MenuHUD::NoContinua)
        .Operation("LoadMenu", &MenuHUD::LoadMenu)
        .Operation("Inicializa", &MenuHUD::Inicializa);
}
