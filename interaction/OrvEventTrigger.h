#pragma once
// A box volume that fires scene events when a body with the target tag enters or
// leaves it, and arms or disarms other triggers, so story beats chain. It reacts
// only while armed, and by default disarms itself once fired.

#include "interaction/GenericEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace platform {
class BoxCollider;
class Collider;
}  // namespace platform

class OrvEventTrigger : public platform::Behaviour {
public:
    std::string targetTag = "Player";
    bool armOnStart = false;
    std::vector<platform::Ref<OrvEventTrigger>> triggersToArmOnActivation;
    std::vector<platform::Ref<OrvEventTrigger>> triggersToDisarmOnActivation;
    orvane::GenericEvent ArmEvent, DisarmEvent, ActivationEvent, ExitEvent;
    bool disarmOnActivation = true;
    platform::Ref<platform::BoxCollider> myCollider;  // its own, or one added at creation
    bool armed = false;
    bool tripped = false;  // has fired since the last reset

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

    void armTheTrigger();
    void disarmTheTrigger();
    void activateTrigger();
    void exitTrigger();
    void resetTrigger() { tripped = false; }
};
