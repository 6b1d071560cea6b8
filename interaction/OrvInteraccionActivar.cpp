/*
 * Runs an object the player can activate, in one of three ways: switching between on and off,
 * firing on every use, or firing once. Awake and Start report contradictory settings and apply the
 * starting toggle; after that activate() handles a successful use and failToActivate() a refused
 * one. Neither of them examines the required item, so the caller must choose between them. The
 * prompt text, the toggle state and the fired-once flag carry over from one use to the next.
 */
#include "interaction/OrvInteraccionActivar.h"

#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/Localization.h"

using platform::Debug;
using platform::Localization;

namespace orvane {

// Sets the interaction type and checks the settings; the messages change nothing, so a
// misconfigured object still runs.
void OrvInteraccionActivar::Awake() {
    interactionType = eInteractionType::ACTIVATE;
    const std::string opening = "QelInteractableActivateScript:: Object '" + objectName() +
                                "' is configured to require more than one '" + ToString(requiredItemType) +
                                "' but also that the '" + ToString(requiredItemType);
    // A hand holds one object, so only quantities above 1 can conflict with the mode. A quantity
    // of 2 gives an error with IN_HAND, a warning with IN_HAND_OR_INVENTORY and no message with
    // IN_INVENTORY.
    if (requiereObjetoInventario && requiredInventoryQuantity > 1) {
        if (requiredToBeInHand == eInventoryRequirementMode::IN_HAND)
            Debug::LogError(
                opening +
                "'s are in player's hand. Player can only activate with one object in hand at a time. "
                "This activation will not work correctly.");
        else if (requiredToBeInHand == eInventoryRequirementMode::IN_HAND_OR_INVENTORY)
            Debug::LogWarning(
                opening +
                "'s are in either in player's hand or in inventory. Player can only activate with one "
                "object in hand at a time. This activation will may work as expected.");
    }
    if (toggleOnAtStart && toggleOffAtStart)
        Debug::LogWarning("QelInteractableActivateScript:: Object '" + objectName() +
                          "' has both Toggle On At Start and Toggle Off At Start set to true.");
}

void OrvInteraccionActivar::Start() {
    BaseInteraccion::Start();
    const bool deactivationBound = DeactivationEvent.isSet();
    // Both mismatches are only reported: a bound DeactivationEvent under another fire type is left
    // in place, and a TOGGLE without one still switches its state.
    if (eventFireType != eEventFireType::TOGGLE && deactivationBound)
        Debug::LogWarning(
            "Object '" + objectName() + "' is of fire type '" + ToString(eventFireType) +
            "', but has a DeactivationEvent specified. This event will not fire unless you use TOGGLE type.");
    else if (eventFireType == eEventFireType::TOGGLE && !deactivationBound)
        Debug::LogWarning(
            "Object '" + objectName() +
            "' is of fire type 'TOGGLE', but has no DeactivationEvent specified. Consider using a "
            "different type.");
    // Calls the toggle methods directly rather than activate(), so the starting state fires its
    // event without a sound and without counting as an interaction. With both flags set, both
    // events fire and the object ends up off. With neither set, toggleOn keeps its configured
    // value and no event fires.
    if (eventFireType == eEventFireType::TOGGLE) {
        if (toggleOnAtStart) doToggleOn();
        if (toggleOffAtStart) doToggleOff();
    }
    interactionString = Localization::Translate(toggleOnInteractionString);
}

// An empty group name means that no sound is configured, so callers can pass their sound fields
// without checking them.
void OrvInteraccionActivar::PlayHere(const std::string& group) const {
    if (!group.empty()) platform::Audio::PlaySoundAt(group, transform()->position());
}

// interact() runs first and for every fire type, even when a ONCE object has already fired and
// nothing else happens.
void OrvInteraccionActivar::activate() {
    interact();
    switch (eventFireType) {
        case eEventFireType::TOGGLE:
            // Chooses by the state before the switch: starting from off, the first use turns it on
            // and plays abreSound, the second turns it off and plays cierraSound. Unlike in the
            // other two types, the sound here does not depend on an event being bound.
            if (toggleOn) {
                doToggleOff();
                PlayHere(cierraSound);
            } else {
                doToggleOn();
                PlayHere(abreSound);
            }
            break;
        case eEventFireType::EVERYTIME:
            // The sound belongs to the event here, so an object with nothing bound stays silent.
            if (ActivationEvent.isSet()) {
                ActivationEvent.Invoke();
                PlayHere(abreSound);
            }
            break;
        case eEventFireType::ONCE:
            if (eventHasFiredOnce) break;
            // Set before the event is invoked, so a handler that calls activate() again cannot
            // fire it a second time. It is also set when no event is bound, which uses up the
            // single firing.
            eventHasFiredOnce = true;
            if (ActivationEvent.isSet()) {
                ActivationEvent.Invoke();
                PlayHere(abreSound);
            }
            break;
    }
}

// The state and the prompt change before the event fires, so handlers see the object as already
// on, and a prompt that a handler sets is not overwritten here.
void OrvInteraccionActivar::doToggleOn() {
    toggleOn = true;
    interactionString = Localization::Translate(toggleOnInteractionString);
    ActivationEvent.Invoke();
}

// Uses the same order as doToggleOn(): handlers of the DeactivationEvent find toggleOn already
// false.
void OrvInteraccionActivar::doToggleOff() {
    toggleOn = false;
    interactionString = Localization::Translate(toggleOffInteractionString);
    DeactivationEvent.Invoke();
}

// The prompt switches to the failure text even when no failure event is bound, but the sound plays
// only along with the event. The toggle state and the fired-once flag are left alone, so a refused
// attempt does not use up a ONCE object.
void OrvInteraccionActivar::failToActivate() {
    interactionString = Localization::Translate(failedInteractionString);
    if (!ActivationFailureEvent.isSet()) return;
    ActivationFailureEvent.Invoke();
    PlayHere(errorSound);
}

// The current prompt takes the text as given, while the two stored strings pass through
// Translate() when they are next shown. The toggle-off string is not replaced, so doToggleOff()
// still shows its own text.
void OrvInteraccionActivar::ChangeFailed(const std::string& ChgFailed) {
    interactionString = ChgFailed;
    toggleOnInteractionString = ChgFailed;
    failedInteractionString = ChgFailed;
}

void OrvInteraccionActivar::SonidoOK() {
    PlayHere(abreSound);
}

// Plays without a position, unlike SonidoOK(), which sounds at the object. It bypasses PlayHere(),
// so it needs its own check for an empty name.
void OrvInteraccionActivar::SonidoNo() {
    if (!errorSound.empty()) platform::Audio::PlaySound(errorSound);
}

VELMOOR_ENUM(eInventoryRequirementMode, {"IN_HAND", 0}, {"IN_INVENTORY", 1}, {"IN_HAND_OR_INVENTORY", 2});

// Registers the running state, toggleOn and eventHasFiredOnce, beside the settings. An object of
// type ONCE whose flag is set through its field will therefore not fire its event on activate().
VELMOOR_COMPONENT(OrvInteraccionActivar, BaseInteraccion) {
    type.Field("canInteractWithWhileHoldingObject", &OrvInteraccionActivar::canInteractWithWhileHoldingObject)
        .Field("requiereObjetoInventario", &OrvInteraccionActivar::requiereObjetoInventario)
        .Field("requiredItemType", &OrvInteraccionActivar::requiredItemType)
        .Field("requiredInventoryQuantity", &OrvInteraccionActivar::requiredInventoryQuantity)
        .Field("requiredToBeInHand", &OrvInteraccionActivar::requiredToBeInHand)
        .Field("removeOnUse", &OrvInteraccionActivar::removeOnUse)
        .Field("abreSound", &OrvInteraccionActivar::abreSound)
        .Field("errorSound", &OrvInteraccionActivar::errorSound)
        .Field("cierraSound", &OrvInteraccionActivar::cierraSound)
        .Field("eventFireType", &OrvInteraccionActivar::eventFireType)
        .Field("ActivationEvent", &OrvInteraccionActivar::ActivationEvent)
        .Field("ActivationFailureEvent", &OrvInteraccionActivar::ActivationFailureEvent)
        .Field("DeactivationEvent", &OrvInteraccionActivar::DeactivationEvent)
        .Field("toggleOffRequiresInventory", &OrvInteraccionActivar::toggleOffRequiresInventory)
        .Field("toggleOnInteractionString", &OrvInteraccionActivar::toggleOnInteractionString)
        .Field("toggleOffInteractionString", &OrvInteraccionActivar::toggleOffInteractionString)
        .Field("failedInteractionString", &OrvInteraccionActivar::failedInteractionString)
        .Field("toggleOnAtStart", &OrvInteraccionActivar::toggleOnAtStart)
        .Field("toggleOffAtStart", &OrvInteraccionActivar::toggleOffAtStart)
        .Field("toggleOn", &OrvInteraccionActivar::toggleOn)
        .Field("eventHasFiredOnce", &OrvInteraccionActivar::eventHasFiredOnce)
        .Operation("activate", &OrvInteraccionActivar::activate)
        .Operation("failToActivate", &OrvInteraccionActivar::failToActivate)
        .Operation("doToggleOn", &OrvInteraccionActivar::doToggleOn)
        .Operation("doToggleOff", &OrvInteraccionActivar::doToggleOff)
        .Operation("SetRequired", &OrvInteraccionActivar::SetRequired)
        .Operation("SetConsume", &OrvInteraccionActivar::SetConsume)
        .Operation("RequiereItem", &OrvInteraccionActivar::RequiereItem)
        .Operation("CambiaRequiere", &OrvInteraccionActivar::CambiaRequiere)
        .Operation("ChangeFailed", &OrvInteraccionActivar::ChangeFailed)
        .Operation("SoloFailed", &OrvInteraccionActivar::SoloFailed)
        .Operation("SonidoOK", &OrvInteraccionActivar::SonidoOK)
        .Operation("SonidoNo", &OrvInteraccionActivar::SonidoNo);
}

}  // namespace orvane
