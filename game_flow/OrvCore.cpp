#include "game_flow/OrvCore.h"

#include "game_flow/GameGestor.h"
#include "game_flow/GestorMapa.h"
#include "game_flow/MenuHUD.h"
#include "game_flow/PlayerStart.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "ui/OrvHud.h"

namespace orvane {

namespace {
// Checkpoints of the start point a visit starts from.
constexpr int32_t kLevelStart = 0;
constexpr int32_t kMainAreaReturn = 1;
constexpr int32_t kHub = 2;

void Make(const platform::TemplateRef& part) {
    if (part.valid()) part.Instantiate();
}
}  // namespace

OrvCore* OrvCore::instance = nullptr;

void OrvCore::Awake() {
    if (instance && instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    if (initialized) return;
    initialized = true;
    GameStart();
}

void OrvCore::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Each part reaches the ones made before it through their singletons, so the order
// matters: the HUD finds the player, the interaction manager finds the HUD, the
// player and the camera. A part whose object the scene already has makes a
// duplicate that removes itself; the singleton it found is the one initialized.
void OrvCore::GameStart() {
    Make(MenuPausa);
    Make(eventSystemTemplate);
    Make(inputManagerTemplate);
    if (ThePlayer.valid()) {
        // Made at the start point, so the body never stands a frame wherever the
        // template happens to put it.
        const platform::Transform* start = puntoIni ? puntoIni->transform() : nullptr;
        if (start)
            ThePlayer.Instantiate(start->position(), start->rotation());
        else
            ThePlayer.Instantiate();
    }
    Make(InGameHud);
    if (OrvHud* hud = OrvHud::Instance()) hud->initialize();
    Make(MenuHud);
    if (MenuHUD* overlay = MenuHUD::Instance()) overlay->Inicializa();
    Make(interactionCoreTemplate);
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance()) manager->initialize();

    if (GameGestor* game = GameGestor::Instance()) game->CogeReferences();
    if (CamController* cam = CamController::Instance()) cam->Inicializa();
    if (!mGestorLevel) {
        platform::Debug::LogWarning("OrvCore:: '" + objectName() +
                                    "' has no mGestorLevel; the level does not start. Set the level "
                                    "controller (GestorCasa) in the scene.");
        return;
    }
    mGestorLevel->InicioCasa();
}

void OrvCore::initialize() {
    GameStart();
}

void OrvCore::ColocaPlayer() {
    PlacePlayerAt(kLevelStart);
}

void OrvCore::BackToVelmoor() {
    PlacePlayerAt(kMainAreaReturn);
}

void OrvCore::BackToHub() {
    PlacePlayerAt(kHub);
}

void OrvCore::PlacePlayerAt(int32_t checkpoint) {
    if (!puntoIni) return;
    puntoIni->MueveCheck(checkpoint);
    MoveToStart(OrviPlayer::Instance());
    if (CamController* cam = CamController::Instance()) cam->UpdateCameraToCurrentRotation();
}

void OrvCore::Reload() {
    CamController* cam = CamController::Instance();
    if (cam) cam->canLook = false;
    MoveToStart(OrviPlayer::Instance());
    MoveToStart(cam);
    if (!cam) return;
    cam->UpdateCameraToCurrentRotation();
    cam->canLook = true;
}

void OrvCore::MoveToStart(platform::Component* part) const {
    if (!part || !puntoIni) return;
    const platform::Transform* start = puntoIni->transform();
    part->transform()->SetPositionAndRotation(start->position(), start->rotation());
}

VELMOOR_COMPONENT(OrvCore, platform::Behaviour) {
    type.Field("eventSystemTemplate", &OrvCore::eventSystemTemplate)
        .Field("interactionCoreTemplate", &OrvCore::interactionCoreTemplate)
        .Field("InGameHud", &OrvCore::InGameHud)
        .Field("InGameHudPc", &OrvCore::InGameHudPc)
        .Field("MenuHud", &OrvCore::MenuHud)
        .Field("MenuPausa", &OrvCore::MenuPausa)
        .Field("ThePlayer", &OrvCore::ThePlayer)
        .Field("TheCamCtlr", &OrvCore::TheCamCtlr)
        .Field("inputManagerTemplate", &OrvCore::inputManagerTemplate)
        .Field("initialized", &OrvCore::initialized)
        .Field("puntoIni", &OrvCore::puntoIni)
        .Field("mGestorLevel", &OrvCore::mGestorLevel)
        .Operation("GameStart", &OrvCore::GameStart)
        .Operation("initialize", &OrvCore::initialize)
        .Operation("ColocaPlayer", &OrvCore::ColocaPlayer)
        .Operation("BackToVelmoor", &OrvCore::BackToVelmoor)
        .Operation("BackToHub", &OrvCore::BackToHub)
        .Operation("Reload", &OrvCore::Reload);
}

}  // namespace orvane
