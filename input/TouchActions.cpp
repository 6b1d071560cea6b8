/*
 * Forwards on-screen button presses to the game's shared managers and holds references to HUD
 * elements. Each action method looks up the current instance when it runs and keeps no state of
 * its own. Menu and object actions go to InteractionManagerScript, the video action goes to
 * GameGestor. Sentados is the exception: it switches buttons on or off here.
 */
#include "input/TouchActions.h"

#include "game_flow/GameGestor.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using orvane::InteractionManagerScript;

void TouchActions::Sentados(bool estado) {
    // Goes through pointers to the members, so the references are not copied. One that is not set
    // is skipped and the others still switch.
    for (const platform::Ref<platform::Button>* button : {&btnTirar, &btnActiva, &btnCrouch})
        if (*button) (*button)->gameObject()->SetActive(estado);
}

// The buttons work whenever the HUD is up; with no interaction manager or game
// controller in the scene (a menu scene, a test room) a press does nothing.
void TouchActions::DoOpenMenu() {
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance()) manager->openMenu();
}

// Opens the same menu as DoOpenMenu, so a change there applies to this action too.
void TouchActions::DoOpenNotas() {
    DoOpenMenu();
}

// The instance is fetched on every press rather than stored, so a manager replaced along with its
// scene is picked up without any rewiring here.
void TouchActions::Levantate() {
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance()) manager->unDockMuerto();
}

void TouchActions::DoGetAction() {
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance()) manager->GetHeldObject();
}

// The one action that depends on GameGestor; it works without an interaction manager in the scene.
void TouchActions::ActivaVideos() {
    if (GameGestor* game = GameGestor::Instance()) game->ActivaVntVideo();
}

void TouchActions::DejarObjeto() {
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance()) manager->Depositar();
}

// Fields and operations are registered under text names that must match their users exactly,
// uneven spellings included: sanityBtn and bntSanity are two separate fields. Renaming a C++
// member leaves its string as it is.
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
