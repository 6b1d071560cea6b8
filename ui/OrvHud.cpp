#include "ui/OrvHud.h"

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

VELMOOR_COMPONENT(OrvHud, platform::Behaviour) {}

}  // namespace orvane
