/*
 * Keeps the state of a place the player can occupy and announces each change of it through sounds
 * and scene events. dock() and unDock() mirror each other: they set `occupied`, switch the
 * object's own colliders, play a clip and fire the started event. The finished events are separate
 * calls, so `occupied` already holds its new value while the player is still moving. Awake has to
 * run first, because it collects the colliders and provides the audio source that both calls use.
 */
#include "interaction/InteractableDockScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/services/Localization.h"

namespace orvane {

void InteractableDockScript::Awake() {
    interactionType = eInteractionType::DOCK;
    // Called only for its warning: the result is dropped and the dock is set up either way.
    CheckDockPoints();
    myColliders.clear();
    // Only colliders on this object are collected; those of child objects stay as they are when
    // the player docks.
    for (platform::Collider* c : gameObject()->GetComponents<platform::Collider>())
        myColliders.emplace_back(c);
    dockAudio = GetComponent<platform::AudioSource>();
    if (!dockAudio) {
        platform::AudioSource* source = gameObject()->AddComponent<platform::AudioSource>();
        // A source added here has no clip of its own and serves only for one-shots, so it must
        // neither start by itself nor loop.
        source->playOnAwake = false;
        source->loop = false;
        dockAudio = source;
    }
}

bool InteractableDockScript::CheckDockPoints() const {
    if (myDockTransform && myFocusTransform) return true;
    platform::Debug::LogWarning("QelInteractableDockScript:: Object '" + objectName() +
                                "' does not have a dock transform or focus transform defined. Docking here "
                                "will not work!");
    return false;
}

void InteractableDockScript::SetCollidersEnabled(bool on) {
    for (const auto& c : myColliders)
        if (c) c->SetEnabled(on);
}

void InteractableDockScript::PlayClip(platform::AudioClip* clip) {
    // A missing clip is allowed and simply makes that change silent.
    if (playDockSounds && clip && dockAudio) dockAudio->PlayOneShot(clip);
}

void InteractableDockScript::dock() {
    interact();
    occupied = true;
    // Off for as long as the dock is occupied, so that neither the look ray nor the player's body
    // meets them; unDock() turns them on again.
    SetCollidersEnabled(false);
    PlayClip(dockingSound.get());
    // Fired last, so listeners find the dock already occupied and its colliders off.
    DockStartedEvent.Invoke();
}

void InteractableDockScript::unDock() {
    occupied = false;
    SetCollidersEnabled(true);
    PlayClip(unDockingSound.get());
    UnDockStartedEvent.Invoke();
}

std::string InteractableDockScript::DockHintText() const {
    // The field keeps the term itself, so a change of language shows at the next read.
    return platform::Localization::Translate(dockHintText);
}

std::string InteractableDockScript::UnDockHintText() const {
    return platform::Localization::Translate(unDockHintText);
}

VELMOOR_COMPONENT(InteractableDockScript, BaseInteraccion) {
    type.Field("canInteractWithWhileHoldingObject",
               &InteractableDockScript::canInteractWithWhileHoldingObject)
        .Field("myDockTransform", &InteractableDockScript::myDockTransform)
        .Field("myFocusTransform", &InteractableDockScript::myFocusTransform)
        .Field("dockedViewLimits", &InteractableDockScript::dockedViewLimits)
        .Field("smoothDock", &InteractableDockScript::smoothDock)
        .Field("dockHintText", &InteractableDockScript::dockHintText)
        .Field("unDockHintText", &InteractableDockScript::unDockHintText)
        .Field("playDockSounds", &InteractableDockScript::playDockSounds)
        .Field("dockingSound", &InteractableDockScript::dockingSound)
        .Field("unDockingSound", &InteractableDockScript::unDockingSound)
        .Field("occupied", &InteractableDockScript::occupied)
        .Field("DockStartedEvent", &InteractableDockScript::DockStartedEvent)
        .Field("DockFinishedEvent", &InteractableDockScript::DockFinishedEvent)
        .Field("UnDockStartedEvent", &InteractableDockScript::UnDockStartedEvent)
        .Field("UnDockFinishedEvent", &InteractableDockScript::UnDockFinishedEvent)
        .Operation("dock", &InteractableDockScript::dock)
        .Operation("unDock", &InteractableDockScript::unDock)
        .Operation("finishDocking", &InteractableDockScript::finishDocking)
        .Operation("finishUnDocking", &InteractableDockScript::finishUnDocking);
}

}  // namespace orvane
