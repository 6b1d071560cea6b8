#pragma once
// A place the player moves into: a seat or a hiding place. The interaction manager
// moves the player (through the player controller) and calls dock() and unDock().

#include "interaction/BaseInteraccion.h"
#include "platform/core/Events.h"
#include "platform/math/Math.h"

#include <string>
#include <vector>

namespace platform {
class AudioClip;
class AudioSource;
class Collider;
class Transform;
}  // namespace platform

namespace orvane {

class InteractableDockScript : public BaseInteraccion {
public:
    class DockEvent : public platform::EventList {};

    bool canInteractWithWhileHoldingObject = true;
    platform::Ref<platform::Transform> myDockTransform;   // where the player is placed
    platform::Ref<platform::Transform> myFocusTransform;  // what the docked view centres on
    platform::Vec2 dockedViewLimits{45.0f, 45.0f};        // degrees from the focus: horizontal, vertical
    bool smoothDock = true;
    std::string dockHintText, unDockHintText;  // terms
    bool playDockSounds = true;
    platform::Ref<platform::AudioClip> dockingSound, unDockingSound;
    platform::Ref<platform::AudioSource> dockAudio;  // found or added at creation
    bool occupied = false;
    std::vector<platform::Ref<platform::Collider>> myColliders;  // its own, collected at creation
    DockEvent DockStartedEvent, DockFinishedEvent, UnDockStartedEvent, UnDockFinishedEvent;

    void Awake() override;
    bool interactionsAllowedWhenHoldingObject() override { return canInteractWithWhileHoldingObject; }
    // Whether the dock and focus transforms are both set; warns that docking here will
    // not work when one is missing.
    bool CheckDockPoints() const;

    void dock();
    void unDock();
    void finishDocking() { DockFinishedEvent.Invoke(); }
    void finishUnDocking() { UnDockFinishedEvent.Invoke(); }
    bool isOccupied() const { return occupied; }

    platform::Transform* DockTransform() const { return myDockTransform.get(); }
    platform::Transform* FocusTransform() const { return myFocusTransform.get(); }
    platform::Vec2 DockedViewLimits() const { return dockedViewLimits; }
    bool SmoothDock() const { return smoothDock; }
    // Translated on every read.
    std::string DockHintText() const;
    std::string UnDockHintText() const;
    bool Occupied() const { return occupied; }

private:
    void SetCollidersEnabled(bool on);
    void PlayClip(platform::AudioClip* clip);
};

}  // namespace orvane

template <>
struct platform::FieldCodec<orvane::InteractableDockScript::DockEvent>
    : platform::FieldCodec<platform::EventList> {};
