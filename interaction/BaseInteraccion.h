#pragma once
// Base of every object the player can aim at and use: its kind, its reach and the
// label the HUD shows. The interaction manager finds these with its look ray.

#include "interaction/InteractionKinds.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>

namespace orvane {

class InteractionManagerScript;

class BaseInteraccion : public platform::Behaviour {
public:
    using eInteractionType = orvane::eInteractionType;

    // Every kind but the journal sets its own at creation.
    eInteractionType interactionType = eInteractionType::STATIC;
    platform::Ref<InteractionManagerScript> interactionManager;  // taken on the first frame
    // Reach: targetable only when the look ray hits it strictly closer than this, metres.
    float interactionDistance = 2.0f;
    bool hasBeenDiscovered = false;  // set by the first highlight
    // A localization term until the first frame, then its translation.
    std::string interactionString = "Zero";

    // At creation and on the first frame; kinds extend them.
    void Awake() override {}
    void Start() override;

    virtual bool interactionsAllowedWhenHoldingObject() = 0;
    // Nothing here, and no kind replaces it; kinds call it as their actions begin.
    virtual void interact() {}
    virtual void discoverObject() { hasBeenDiscovered = true; }

    // Aiming at an object marks it discovered; neither call changes how it looks.
    void highlightObject();
    void unHighlightObject() {}

    eInteractionType getInteractionType() const { return interactionType; }
    float getInteractionDistance() const { return interactionDistance; }
    // Stores the translation of `updatedString` as the label.
    void setInteractionString(const std::string& updatedString);
};

}  // namespace orvane
