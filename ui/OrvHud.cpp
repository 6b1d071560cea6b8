#include "ui/OrvHud.h"

#include "interaction/InteractionManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace orvane {

OrvHud* OrvHud::instance = nullptr;

void OrvHud::Awake() {
    if (instance && instance != this) {
        platform::Debug::LogWarning(" deleting second one (called '" + objectName() + "').");
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
}

void OrvHud::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void OrvHud::Update() {
    // Taken anew every frame: the manager's record dies with the manager, and the
    // HUD falls back to its own (empty) one rather than keep a pointer into it.
    InteractionManagerScript* manager = InteractionManagerScript::Instance();
    OrvHUDData* data = manager ? manager->GetHUDData() : nullptr;
    myHUDData = data ? data : &ownData_;
    updateHUD();
}

VELMOOR_COMPONENT(OrvHud, platform::Behaviour) {
    type.Field("initialized", &OrvHud::initialized)
        .Operation("initialize", &OrvHud::initialize)
        .Operation("MoveCrouch", &OrvHud::MoveCrouch)
        .Operation("updateHUD", &OrvHud::updateHUD);
}

}  // namespace orvane
