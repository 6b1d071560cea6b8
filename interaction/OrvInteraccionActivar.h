#pragma once
// A switch, door or lever: activating it fires its events once, every time or as a
// toggle, optionally after the interaction manager has found (and perhaps used up)
// the item it needs. Doors, cabinets and drawers build on it.

#include "interaction/BaseInteraccion.h"
#include "interaction/GenericEvent.h"
#include "interaction/InventoryManagerScript.h"

#include <string>

namespace orvane {

class OrvInteraccionActivar : public BaseInteraccion {
public:
    using eEventFireType = GenericEvent::eEventFireType;
    // Where the needed item must be.
    enum class eInventoryRequirementMode : int { IN_HAND = 0, IN_INVENTORY = 1, IN_HAND_OR_INVENTORY = 2 };

    bool canInteractWithWhileHoldingObject = true;
    bool requiereObjetoInventario = false;  // activation needs an item
    eInventoryItems requiredItemType = eInventoryItems::Blocked;
    int requiredInventoryQuantity = 1;  // compared with the inventory count only
    eInventoryRequirementMode requiredToBeInHand = eInventoryRequirementMode::IN_HAND_OR_INVENTORY;
    bool removeOnUse = false;                        // use the item(s) up on success
    std::string abreSound, errorSound, cierraSound;  // sound groups: on, failure, toggle off
    eEventFireType eventFireType = eEventFireType::ONCE;
    GenericEvent ActivationEvent, ActivationFailureEvent, DeactivationEvent;
    bool toggleOffRequiresInventory = false;
    std::string toggleOnInteractionString, toggleOffInteractionString, failedInteractionString;  // terms
    bool toggleOnAtStart = false;
    bool toggleOffAtStart = false;
    bool toggleOn = false;
    bool eventHasFiredOnce = false;

    void Awake() override;
    void Start() override;
    bool interactionsAllowedWhenHoldingObject() override { return canInteractWithWhileHoldingObject; }

    virtual void activate();
    void failToActivate();
    void doToggleOn();
    void doToggleOff();

    bool RequireInventoryItem() const { return requiereObjetoInventario; }
    eInventoryItems RequiredItemType() const { return requiredItemType; }
    int RequiredInventoryQuantity() const { return requiredInventoryQuantity; }
    eInventoryRequirementMode RequiredToBeInHand() const { return requiredToBeInHand; }
    bool RemoveOnUse() const { return removeOnUse; }
    eEventFireType EventFireType() const { return eventFireType; }
    bool ToggleOffRequiresInventory() const { return toggleOffRequiresInventory; }
    bool IsToggledOn() const { return toggleOn; }

    // Bound to scene events.
    void SetRequired(eInventoryItems newRequired) { requiredItemType = newRequired; }
    void SetConsume(bool seAgota) { removeOnUse = seAgota; }
    void RequiereItem(bool requiere) { requiereObjetoInventario = requiere; }
    void CambiaRequiere() { toggleOffRequiresInventory = false; }
    // Both set labels as given, untranslated.
    void ChangeFailed(const std::string& ChgFailed);
    void SoloFailed(const std::string& ChgNew) { failedInteractionString = ChgNew; }
    void SonidoOK();
    void SonidoNo();

private:
    void PlayHere(const std::string& group) const;
};

using eInventoryRequirementMode = OrvInteraccionActivar::eInventoryRequirementMode;

}  // namespace orvane
