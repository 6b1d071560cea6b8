// Registration of the engine's root types, so events can call SetActive on objects
// and SetEnabled on any behaviour.
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace platform {

VELMOOR_COMPONENT(Component, void) {}
VELMOOR_ASSET(Asset, void) {}
VELMOOR_COMPONENT(Transform, Component) {}
VELMOOR_COMPONENT(Behaviour, Component) {
    type.Operation("SetEnabled", &Behaviour::SetEnabled);
}

VELMOOR_DETAIL_REGISTER(GameObject, void, Object) {
    type.Operation("SetActive", &GameObject::SetActive);
}

}  // namespace platform
