/*
 * Carries an object through its life between the world and the hand: set-up on creation, the flip
 * between taken and released, landing, and an optional spot to put it back on. doPickupPutdown
 * turns pickedUp over and plays sounds and events, while moving the object is left to the caller.
 * A put-back with sounds on raises beingPutBack, which keeps collisions from counting until the
 * next Update clears it. Update and OnCollisionEnter do nothing while enableSounds is off, so a
 * landing then leaves the body's setting alone too.
 */
#include "interaction/InteractablePickupScript.h"

#include "interaction/DejarObjeto.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/CheckedValues.h"

using platform::Audio;

namespace orvane {

namespace {
void PlayFlat(const std::string& group) {
    // An empty group name stands for no sound, so nothing is asked of the audio.
    if (!group.empty()) Audio::PlaySound(group);
}
}  // namespace

platform::Rigidbody* InteractablePickupScript::body() const {
    return GetComponent<platform::Rigidbody>();
}

void InteractablePickupScript::SetBodyKinematic(bool kinematic) const {
    if (platform::Rigidbody* rb = body()) rb->isKinematic = kinematic;
}

void InteractablePickupScript::Awake() {
    // A throw with a number that is none would put the body out of the world.
    KeepFinite(*this, "QelInteractablePickupScript", "tossStrength", tossStrength, kDefaultTossStrength);
    KeepFinite(*this, "QelInteractablePickupScript", "tossOffsetUp", tossOffsetUp, kDefaultTossOffset);
    KeepFinite(*this, "QelInteractablePickupScript", "tossOffsetForward", tossOffsetForward,
               kDefaultTossOffset);
    interactionType = eInteractionType::PICKUP;
    gameObject()->SetLayer(platform::LayerMask::NameToLayer("PickupObjects"));
    // The spot copies the transform as it is at this moment, so it marks where the object stood
    // when it was created.
    if (autoGeneratePutBackObject) generatePutBackPlace();
}

// Impacts do not count until impactSoundCountdown has run out: from 1.0 at 0.02 s a frame that
// takes about 50 frames, so objects settling when a level starts stay quiet. With playImpactSounds
// set from the start there is no wait.
void InteractablePickupScript::Update() {
    if (!enableSounds) return;
    if (!playImpactSounds) {
        impactSoundCountdown -= platform::Time::deltaTime();
        if (impactSoundCountdown <= 0.0f) playImpactSounds = true;
    }
    // The put-back has set the body once already; it is set again here, and from then on
    // collisions count again.
    if (beingPutBack) {
        SetBodyKinematic(esKinematic);
        beingPutBack = false;
    }
}

// One test guards both the sound and the freeze, so a hit during the opening silence or a put-back
// neither sounds nor stops the body.
void InteractablePickupScript::OnCollisionEnter(const platform::Collision& collision) {
    platform::Rigidbody* rb = body();
    if (!rb || rb->isKinematic || !playImpactSounds || beingPutBack || !enableSounds) return;
    // Brushing the player is not landing: it would freeze in mid-air in front of him.
    if (collision.gameObject && collision.gameObject->CompareTag("Player")) return;
    if (!impactSounds.empty()) Audio::PlaySoundAt(impactSounds, transform()->position());
    // A pickup that is kinematic at rest freezes where it first lands.
    rb->isKinematic = esKinematic;
}

// The branch is chosen by pickedUp and not by the argument, so two calls in a row take the object
// and release it again. A release with putback false only clears pickedUp; body, layer and
// position are then the caller's work.
void InteractablePickupScript::doPickupPutdown(bool putback) {
    if (pickedUp) {
        pickedUp = false;
        if (!putback) return;
        if (enableSounds) {
            beingPutBack = true;
            PlayFlat(putBackSounds);
        }
        // ONETIME fires on the first put-back only, REPEAT on each. The flag is set before Invoke,
        // so a listener that leads back here cannot fire a one-time event twice.
        if (!putbackEventFiredOnce || putbackRepeatMode == eRepeatMode::REPEAT) {
            putbackEventFiredOnce = true;
            OnPutBackEvent.Invoke();
        }
        SetBodyKinematic(esKinematic);
        return;
    }
    // Runs before pickedUp changes, so whatever interact() sets off still finds the object not
    // taken.
    interact();
    beingPutBack = false;
    pickedUp = true;
    if (enableSounds) PlayFlat(pickupSounds);
    if (!(pickupEventFiredOnce && pickupRepeatMode == eRepeatMode::ONETIME)) {
        pickupEventFiredOnce = true;
        OnPickupEvent.Invoke();
    }
}

// pickedUp is cleared outright here, not flipped, so a dropped object counts as lying in the world
// whatever doPickupPutdown left behind. The drop event comes before that and before gravity is
// back.
void InteractablePickupScript::drop() {
    if (OnDropEvent.isSet()) OnDropEvent.Invoke();
    pickedUp = false;
    if (platform::Rigidbody* rb = body()) rb->useGravity = true;
}

void InteractablePickupScript::generatePutBackPlace() {
    platform::GameObject* spot = platform::GameObject::Create(objectName() + "PutBackObject");
    platform::Transform* t = spot->transform();
    t->SetPositionAndRotation(transform()->position(), transform()->rotation());
    t->SetLocalScale(transform()->localScale());

    // The spot takes the first shape the pickup has, as a trigger.
    platform::Collider* copy = nullptr;
    // The order decides when there are several shapes: an object with a mesh and a box collider
    // gives the spot the mesh only.
    if (auto* mesh = GetComponent<platform::MeshCollider>()) {
        auto* c = spot->AddComponent<platform::MeshCollider>();
        c->sharedMesh = mesh->sharedMesh;
        c->convex = true;
        copy = c;
    } else if (auto* sphere = GetComponent<platform::SphereCollider>()) {
        auto* c = spot->AddComponent<platform::SphereCollider>();
        c->radius = sphere->radius;
        c->center = sphere->center;
        copy = c;
    } else if (auto* capsule = GetComponent<platform::CapsuleCollider>()) {
        auto* c = spot->AddComponent<platform::CapsuleCollider>();
        c->height = capsule->height;
        c->radius = capsule->radius;
        c->center = capsule->center;
        c->direction = capsule->direction;
        copy = c;
    } else if (auto* box = GetComponent<platform::BoxCollider>()) {
        auto* c = spot->AddComponent<platform::BoxCollider>();
        c->size = box->size;
        c->center = box->center;
        copy = c;
    } else {
        platform::Debug::LogWarning(
            "QelInteractablePickupScript:: Game Object '" + objectName() +
            "' is attempting to auto-generate a Put Back object for an unhandled Collider Type.");
    }
    // For an unhandled shape the spot is still made and matched, but it has no collider, so a ray
    // cannot hit it.
    if (copy) copy->isTrigger = true;

    auto* dejar = spot->AddComponent<DejarObjeto>();
    dejar->assignMatchingForGameObject(gameObject());
    dejar->setInteractionDistance(interactionDistance);
}

// The strings are the names under which the fields and operations are known outside the code, so
// renaming a member here does not call for a new string.
VELMOOR_COMPONENT(InteractablePickupScript, BaseInteraccion) {
    type.Field("putBackString", &InteractablePickupScript::putBackString)
        .Field("autoGeneratePutBackObject", &InteractablePickupScript::autoGeneratePutBackObject)
        .Field("pickupRotationOffset", &InteractablePickupScript::pickupRotationOffset)
        .Field("tossStrength", &InteractablePickupScript::tossStrength)
        .Field("tossOffsetUp", &InteractablePickupScript::tossOffsetUp)
        .Field("tossOffsetForward", &InteractablePickupScript::tossOffsetForward)
        .Field("esKinematic", &InteractablePickupScript::esKinematic)
        .Field("enableSounds", &InteractablePickupScript::enableSounds)
        .Field("pickupSounds", &InteractablePickupScript::pickupSounds)
        .Field("putBackSounds", &InteractablePickupScript::putBackSounds)
        .Field("impactSounds", &InteractablePickupScript::impactSounds)
        .Field("impactSoundCountdown", &InteractablePickupScript::impactSoundCountdown)
        .Field("playImpactSounds", &InteractablePickupScript::playImpactSounds)
        .Field("beingPutBack", &InteractablePickupScript::beingPutBack)
        .Field("pickedUp", &InteractablePickupScript::pickedUp)
        .Field("imPatito", &InteractablePickupScript::imPatito)
        .Field("OnPickupEvent", &InteractablePickupScript::OnPickupEvent)
        .Field("pickupRepeatMode", &InteractablePickupScript::pickupRepeatMode)
        .Field("pickupEventFiredOnce", &InteractablePickupScript::pickupEventFiredOnce)
        .Field("OnPutBackEvent", &InteractablePickupScript::OnPutBackEvent)
        .Field("putbackRepeatMode", &InteractablePickupScript::putbackRepeatMode)
        .Field("putbackEventFiredOnce", &InteractablePickupScript::putbackEventFiredOnce)
        .Field("OnDropEvent", &InteractablePickupScript::OnDropEvent)
        .Operation("drop", &InteractablePickupScript::drop)
        .Operation("generatePutBackPlace", &InteractablePickupScript::generatePutBackPlace)
        .Operation("startExamination", &InteractablePickupScript::startExamination)
        .Operation("endExamination", &InteractablePickupScript::endExamination);
}

}  // namespace orvane
