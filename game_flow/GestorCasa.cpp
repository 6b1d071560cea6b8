#include "game_flow/GestorCasa.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

void GestorCasa::InicioCasa() {}

void GestorCasa::OnFinishIntro() {}

void GestorCasa::ComienzaCasa() {}

void GestorCasa::VideoVistoPAth() {}

void GestorCasa::AskRevealPAth() {}

void GestorCasa::ActivaMapPath() {}

void GestorCasa::CogeRef() {}

void GestorCasa::LanzaIntro() {}

void GestorCasa::ComunCine() {}

void GestorCasa::SustoUno() {}

void GestorCasa::FinishSusto() {}

platform::Routine GestorCasa::NexMsg() {
    co_return;
}

void GestorCasa::DameFadeOut() {}

void GestorCasa::LoadNivel() {}

void GestorCasa::BackToHub(int32_t) {}

void GestorCasa::BackToVelmoor(bool) {}

void GestorCasa::BackToPark() {}

void GestorCasa::FinProvisional() {}

void GestorCasa::SalidaCasa() {}

// The four hooks it overrides are registered on GestorMapa and reach these
// overrides through the virtual call.
VELMOOR_COMPONENT(GestorCasa, GestorMapa) {
    type.Field("cineIntro", &GestorCasa::cineIntro)
        .Field("goodEnding", &GestorCasa::goodEnding)
        .Field("mBrain", &GestorCasa::mBrain)
        .Field("doorGoal", &GestorCasa::doorGoal)
        .Field("jugadas", &GestorCasa::jugadas)
        .Field("saltavideo", &GestorCasa::saltavideo)
        .Field("level", &GestorCasa::level)
        .Field("nextLevel", &GestorCasa::nextLevel)
        .Field("linterna", &GestorCasa::linterna)
        .Field("salidas", &GestorCasa::salidas)
        .Field("redDoor", &GestorCasa::redDoor)
        .Field("randomRedDoor", &GestorCasa::randomRedDoor)
        .Field("skipBtn", &GestorCasa::skipBtn)
        .Field("myPath", &GestorCasa::myPath)
        .Field("mapViewer", &GestorCasa::mapViewer)
        .Field("mMainMenu", &GestorCasa::mMainMenu)
        .Field("btnRevealPath", &GestorCasa::btnRevealPath)
        .Operation("AskRevealPAth", &GestorCasa::AskRevealPAth)
        .Operation("ActivaMapPath", &GestorCasa::ActivaMapPath)
        .Operation("CogeRef", &GestorCasa::CogeRef)
        .Operation("LanzaIntro", &GestorCasa::LanzaIntro)
        .Operation("ComunCine", &GestorCasa::ComunCine)
        .Operation("SustoUno", &GestorCasa::SustoUno)
        .Operation("FinishSusto", &GestorCasa::FinishSusto)
        .Operation("NexMsg", &GestorCasa::NexMsg)
        .Operation("DameFadeOut", &GestorCasa::DameFadeOut)
        .Operation("LoadNivel", &GestorCasa::LoadNivel)
        .Operation("BackToHub", &GestorCasa::BackToHub)
        .Operation("BackToVelmoor", &GestorCasa::BackToVelmoor)
        .Operation("BackToPark", &GestorCasa::BackToPark)
        .Operation("FinProvisional", &GestorCasa::FinProvisional)
        .Operation("SalidaCasa", &GestorCasa::SalidaCasa);
}
