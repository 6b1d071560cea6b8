#pragma once
// A put-back spot: an invisible trigger volume that accepts one pickup, matched by
// name key (the name cut at its first space or "("), so copies named "Vase (2)"
// match the template "Vase" and any "Vase ..." matches too. While the player holds
// a matching pickup and aims at the spot within reach, the interaction manager
// offers to put it back.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>

namespace platform {
class GameObject;
}

namespace orvane {

class DejarObjeto : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> myPickupObject;  // optional when the spot is generated
    float interactionDistance = 3.0f;                    // metres
    std::string objectNameToMatch;                       // name key a held object must have

    void Awake() override;

    bool putBackMatchesGameObject(const platform::GameObject* go) const;
    void assignMatchingForGameObject(const platform::GameObject* go);
    static std::string generateMatchStringFromGameObject(const platform::GameObject* go);
    void setInteractionDistance(float distance) { interactionDistance = distance; }
    float getInteractionDistance() const { return interactionDistance; }
};

}  // namespace orvane
