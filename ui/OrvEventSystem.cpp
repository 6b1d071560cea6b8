#include "ui/OrvEventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace orvane {

OrvEventSystem* OrvEventSystem::instance = nullptr;

void OrvEventSystem::Awake() {
    if (instance && instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
}

void OrvEventSystem::OnDestroy() {
    if (instance == this) instance = nullptr;
}

VELMOOR_COMPONENT(OrvEventSystem, platform::Behaviour) {}

}  // namespace orvane
