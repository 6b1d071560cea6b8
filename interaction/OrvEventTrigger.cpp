/*
 * Turns collider enter and exit callbacks into scene events, filtered by the armed flag and the
 * target tag. Awake ensures there is a trigger collider, Start arms it if asked, and an activation
 * switches the linked triggers before firing its own event. Calling activateTrigger() or
 * exitTrigger() directly bypasses both filters.
 */
#include "interaction/OrvEventTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"

void OrvEventTrigger::Awake() {
    myCollider = GetComponent<platform::BoxCollider>();
    if (!myCollider) myCollider = gameObject()->AddComponent<platform::BoxCollider>();
    // Applies to a collider that was already on the object too, not just to an added one.
    myCollider->isTrigger = true;
}

void OrvEventTrigger::Start() {
    if (armOnStart) armTheTrigger();
}

void OrvEventTrigger::OnTriggerEnter(platform::Collider* other) {
    if (armed && other && other->CompareTag(targetTag)) activateTrigger();
}

void OrvEventTrigger::OnTriggerExit(platform::Collider* other) {
    if (armed && other && other->CompareTag(targetTag)) exitTrigger();
}

void OrvEventTrigger::armTheTrigger() {
    armed = true;
    ArmEvent.Invoke();
}

void OrvEventTrigger::disarmTheTrigger() {
    armed = false;
    DisarmEvent.Invoke();
}

void OrvEventTrigger::activateTrigger() {
    // Copies: an event may rewire the lists.
    const auto toArm = triggersToArmOnActivation;
    const auto toDisarm = triggersToDisarmOnActivation;
    // Arming runs before disarming, so a trigger in both lists ends up disarmed.
    for (const auto& t : toArm)
        if (t) t->armTheTrigger();
    for (const auto& t : toDisarm)
        if (t) t->disarmTheTrigger();
    ActivationEvent.Invoke();
    tripped = true;
    // Comes last, so it overrides any arming of this trigger by the lists or the event. With it
    // set, the body's later exit is ignored unless something arms the trigger again in between.
    if (disarmOnActivation) disarmTheTrigger();
}

// Marks the trigger as tripped like an activation does, but leaves it armed.
void OrvEventTrigger::exitTrigger() {
    ExitEvent.Invoke();
    tripped = true;
}

VELMOOR_COMPONENT(OrvEventTrigger, platform::Behaviour) {
    type.Field("targetTag", &OrvEventTrigger::targetTag)
        .Field("armOnStart", &OrvEventTrigger::armOnStart)
        .Field("triggersToArmOnActivation", &OrvEventTrigger::triggersToArmOnActivation)
        .Field("triggersToDisarmOnActivation", &OrvEventTrigger::triggersToDisarmOnActivation)
        .Field("ArmEvent", &OrvEventTrigger::ArmEvent)
        .Field("DisarmEvent", &OrvEventTrigger::DisarmEvent)
        .Field("ActivationEvent", &OrvEventTrigger::ActivationEvent)
        .Field("ExitEvent", &OrvEventTrigger::ExitEvent)
        .Field("disarmOnActivation", &OrvEventTrigger::disarmOnActivation)
        .Field("armed", &OrvEventTrigger::armed)
        .Field("tripped", &OrvEventTrigger::tripped)
        .Operation("armTheTrigger", &OrvEventTrigger::armTheTrigger)
        .Operation("disarmTheTrigger", &OrvEventTrigger::disarmTheTrigger)
        .Operation("activateTrigger", &OrvEventTrigger::activateTrigger)
        .Operation("exitTrigger", &OrvEventTrigger::exitTrigger)
        .Operation("resetTrigger", &OrvEventTrigger::resetTrigger);
}
