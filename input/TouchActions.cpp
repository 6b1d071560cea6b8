#include "input/TouchActions.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void TouchActions::Sentados(bool) {}

void TouchActions::DoOpenMenu() {}

void TouchActions::DoOpenNotas() {}

void TouchActions::Levantate() {}

void TouchActions::DoGetAction() {}

void TouchActions::ActivaVideos() {}

void TouchActions::DejarObjeto() {}

VELMOOR_COMPONENT(TouchActions, platform::Behaviour) {
    type.Field("btnTirar", &TouchActions::btnTirar)
        .Field("btnActiva", &TouchActions::btnActiva)
        .Field("btnUnDock", &TouchActions::btnUnDock)
        .Field("btnCrouch", &TouchActions::btnCrouch)
        .Field("btnRevealPath", &TouchActions::btnRevealPath)
        .Field("btnMenu", &TouchActions::btnMenu)
        .Field("zonaJoystick", &TouchActions::zonaJoystick)
        .Field("dragZona", &TouchActions::dragZona)
        .Field("minimap", &TouchActions::minimap)
        .Field("Contador", &TouchActions::Contador)
        .Field("txtContador", &TouchActions::txtContador)
        .Field("btnPatito", &TouchActions::btnPatito)
        .Field("throwBtn", &TouchActions::throwBtn)
        .Field("flashBtn", &TouchActions::flashBtn)
        .Field("flashBack", &TouchActions::flashBack)
        .Field("speedBtn", &TouchActions::speedBtn)
        .Field("sanityBtn", &TouchActions::sanityBtn)
        .Field("bntSanity", &TouchActions::bntSanity)
        .Field("bntLights", &TouchActions::bntLights)
        .Field("mapBtn", &TouchActions::mapBtn)
        .Field("btnMilk", &TouchActions::btnMilk)
        .Field("btnBatery", &TouchActions::btnBatery)
        .Field("btnCard", &TouchActions::btnCard)
        .Field("milkQt", &TouchActions::milkQt)
        .Field("baterQt", &TouchActions::baterQt)
        .Operation("Sentados", &TouchActions::Sentados)
        .Operation("DoOpenMenu", &TouchActions::DoOpenMenu)
        .Operation("DoOpenNotas", &TouchActions::DoOpenNotas)
        .Operation("Levantate", &TouchActions::Levantate)
        .Operation("DoGetAction", &TouchActions::DoGetAction)
        .Operation("ActivaVideos", &TouchActions::ActivaVideos)
        .Operation("DejarObjeto", &TouchActions::DejarObjeto);
}
