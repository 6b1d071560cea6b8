#pragma once
// An object the player can take into the hand, put back on its spot and throw. It
// lies in the world on layer "PickupObjects" until taken; the interaction manager
// does the moving, this component the sounds, events and body settings.

#include "interaction/BaseInteraccion.h"
#include "interaction/GenericEvent.h"
#include "platform/math/Math.h"

#include <string>

namespace platform {
class Rigidbody;
}

namespace orvane {

class InteractablePickupScript : public BaseInteraccion {
public:
    using eRepeatMode = GenericEvent::eRepeatMode;

    // Defaults of the throw's numbers, which must be finite (checked at creation).
    static constexpr float kDefaultTossStrength = 1.0f;
    static constexpr float kDefaultTossOffset = 0.1f;

    std::string putBackString = "Put back";     // term shown when aiming at a matching spot
    bool autoGeneratePutBackObject = false;     // make a put-back spot where it starts
    platform::Vec3 pickupRotationOffset{0.0f};  // degrees, added to the held orientation
    float tossStrength = kDefaultTossStrength;
    float tossOffsetUp = kDefaultTossOffset;       // metres
    float tossOffsetForward = kDefaultTossOffset;  // metres
    bool esKinematic = false;                      // the body's kinematic setting once put back or landed
    bool enableSounds = true;
    std::string pickupSounds, putBackSounds, impactSounds;  // sound group names
    float impactSoundCountdown = 1.0f;                      // seconds of silence for impacts after creation
    bool playImpactSounds = false;
    bool beingPutBack = false;  // a put-back settling, for one frame
    bool pickedUp = false;
    bool imPatito = false;  // dying with it in the hand keeps its colliders triggers
    GenericEvent OnPickupEvent;
    eRepeatMode pickupRepeatMode = eRepeatMode::ONETIME;
    bool pickupEventFiredOnce = false;
    GenericEvent OnPutBackEvent;
    eRepeatMode putbackRepeatMode = eRepeatMode::ONETIME;
    bool putbackEventFiredOnce = false;
    GenericEvent OnDropEvent;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    bool interactionsAllowedWhenHoldingObject() override { return true; }

    // Taking (putback ignored) when lying in the world; releasing when in the hand,
    // with the put-back sound, event and body setting when `putback`.
    virtual void doPickupPutdown(bool putback);
    virtual void startExamination() {}
    virtual void endExamination() {}
    // After every throw or drop: the drop event, gravity back on.
    virtual void drop();
    bool isCurrentlyPickedUp() const { return pickedUp; }
    // A put-back spot at the start position, with this object's shape and reach.
    void generatePutBackPlace();

protected:
    platform::Rigidbody* body() const;
    void SetBodyKinematic(bool kinematic) const;
};

}  // namespace orvane
