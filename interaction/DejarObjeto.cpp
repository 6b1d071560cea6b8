/*
 * Sets up a put-back spot and decides which held object it accepts by comparing shortened names.
 * Awake or assignMatchingForGameObject stores the key; putBackMatchesGameObject computes the held
 * object's key the same way and compares.
 */
#include "interaction/DejarObjeto.h"

#include "interaction/ObjectTypeLookup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"

namespace orvane {

void DejarObjeto::Awake() {
    if (platform::Collider* c = GetComponent<platform::Collider>()) c->isTrigger = true;
    gameObject()->SetLayer(platform::LayerMask::NameToLayer("PutBackObjects"));
    // An assigned pickup replaces any key typed in the scene; without one the typed key stays.
    if (myPickupObject) objectNameToMatch = generateMatchStringFromGameObject(myPickupObject.get());
}

std::string DejarObjeto::generateMatchStringFromGameObject(const platform::GameObject* go) {
    if (!go) return "";
    const std::string& name = go->name();
    // With no delimiter find_first_of returns npos and substr keeps the whole name. A name that
    // starts with a delimiter gives an empty key.
    return name.substr(0, name.find_first_of(ObjectTypeLookup::kNameDelimiters));
}

void DejarObjeto::assignMatchingForGameObject(const platform::GameObject* go) {
    objectNameToMatch = generateMatchStringFromGameObject(go);
}

bool DejarObjeto::putBackMatchesGameObject(const platform::GameObject* go) const {
    // The null test matters because a null object yields "", which would equal an unset key.
    return go && generateMatchStringFromGameObject(go) == objectNameToMatch;
}

VELMOOR_COMPONENT(DejarObjeto, platform::Behaviour) {
    type.Field("myPickupObject", &DejarObjeto::myPickupObject)
        .Field("interactionDistance", &DejarObjeto::interactionDistance)
        .Field("objectNameToMatch", &DejarObjeto::objectNameToMatch)
        .Operation("setInteractionDistance", &DejarObjeto::setInteractionDistance);
}

}  // namespace orvane
