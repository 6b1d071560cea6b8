#include "game_flow/LoadLevelScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/UIEffects.h"

LoadLevelScript* LoadLevelScript::instance = nullptr;

void LoadLevelScript::Awake() {}

void LoadLevelScript::OnEnable() {}

void LoadLevelScript::OnDisable() {}

void LoadLevelScript::OnDestroy() {}

void LoadLevelScript::LoadMainMenu(const std::string&) {}

void LoadLevelScript::LoadMenu() {}

void LoadLevelScript::LoadGame() {}

void LoadLevelScript::CargaDemora() {}

void LoadLevelScript::StringDemoraLoad() {}

void LoadLevelScript::CargaActivado() {}

void LoadLevelScript::Fundido() {}

void LoadLevelScript::CheckBlack() {}

void LoadLevelScript::AskPowerUp() {}

void LoadLevelScript::BorraTodo() {}

platform::Routine LoadLevelScript::LoadYourAsyncScene() {
    co_return;
}

platform::Routine LoadLevelScript::CargaLevel(std::string) {
    co_return;
}

void LoadLevelScript::OnSceneLoaded(platform::Scene&, platform::LoadSceneMode) {}

VELMOOR_COMPONENT(LoadLevelScript, platform::Behaviour) {
    type.Field("sliderBar", &LoadLevelScript::sliderBar)
        .Field("loadingText", &LoadLevelScript::loadingText)
        .Field("loading", &LoadLevelScript::loading)
        .Field("cvGroup", &LoadLevelScript::cvGroup)
        .Field("cargaLevel", &LoadLevelScript::cargaLevel)
        .Field("btnNext", &LoadLevelScript::btnNext)
        .Field("imgChapter", &LoadLevelScript::imgChapter)
        .Field("txtChapter", &LoadLevelScript::txtChapter)
        .Field("txtHint", &LoadLevelScript::txtHint)
        .Field("haveFlashLight", &LoadLevelScript::haveFlashLight)
        .Field("almondMilk", &LoadLevelScript::almondMilk)
        .Field("batteryPicl", &LoadLevelScript::batteryPicl)
        .Field("haveFlashempty", &LoadLevelScript::haveFlashempty)
        .Field("haveGoodEnding", &LoadLevelScript::haveGoodEnding)
        .Field("toTheHub", &LoadLevelScript::toTheHub)
        .Field("HubOpen", &LoadLevelScript::HubOpen)
        .Field("Ads", &LoadLevelScript::Ads)
        .Field("PanelInfo", &LoadLevelScript::PanelInfo)
        .Field("levelToLoad", &LoadLevelScript::levelToLoad)
        .Field("gameStarted", &LoadLevelScript::gameStarted)
        .Field("gameExplored", &LoadLevelScript::gameExplored)
        .Field("WindowPowerup", &LoadLevelScript::WindowPowerup)
        .Field("nivel", &LoadLevelScript::nivel)
        .Operation("LoadMainMenu", &LoadLevelScript::LoadMainMenu)
        .Operation("LoadMenu", &LoadLevelScript::LoadMenu)
        .Operation("LoadGame", &LoadLevelScript::LoadGame)
        .Operation("CargaDemora", &LoadLevelScript::CargaDemora)
        .Operation("StringDemoraLoad", &LoadLevelScript::StringDemoraLoad)
        .Operation("CargaActivado", &LoadLevelScript::CargaActivado)
        .Operation("Fundido", &LoadLevelScript::Fundido)
        .Operation("CheckBlack", &LoadLevelScript::CheckBlack)
        .Operation("AskPowerUp", &LoadLevelScript::AskPowerUp)
        .Operation("BorraTodo", &LoadLevelScript::BorraTodo)
        .Operation("LoadYourAsyncScene", &LoadLevelScript::LoadYourAsyncScene);
}
