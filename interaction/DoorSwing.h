#pragma once
// The swing that room doors (Puerta) and wardrobe doors (PuertaArmario) share: one
// frame at a time from `defaultAngles` towards `openRotation` over `duration`, and
// back along the same path. While it moves the door's collider is off; standing
// open it carves the navigation mesh, so the entities walk around the leaf, and
// its label names the next action.

#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"

namespace door_swing {

// `Door` has the fields counter, duration, defaultAngles, openRotation, isClosed,
// isActive, MiBox, obs and msgDoor; `turning` is the transform that swings.
template <class Door>
void Pose(Door& door, platform::Transform* turning) {
    const float progress = platform::Mathf::Clamp01(door.counter / door.duration);
    turning->SetLocalEulerAngles(door.defaultAngles + (door.openRotation - door.defaultAngles) * progress);
}

template <class Door>
void SetCollider(Door& door, bool on) {
    if (door.MiBox) door.MiBox->SetEnabled(on);
}

template <class Door>
void SetLabel(Door& door, const char* term) {
    if (door.msgDoor) door.msgDoor->setInteractionString(term);
}

template <class Door>
void Begin(Door& door, const platform::Vec3& from, const platform::Vec3& to) {
    door.counter = 0.0f;
    door.isActive = true;
    door.defaultAngles = from;
    door.openRotation = to;
}

template <class Door>
platform::Routine Open(Door& door, platform::Transform* turning) {
    while (door.counter < door.duration) {
        door.counter += platform::Time::deltaTime();
        Pose(door, turning);
        SetCollider(door, false);
        co_await platform::NextFrame{};
    }
    if (door.obs) {
        door.obs->SetEnabled(true);
        door.obs->carving = true;
    }
    door.isClosed = false;
    SetLabel(door, "Close");
    SetCollider(door, true);
}

template <class Door>
platform::Routine Close(Door& door, platform::Transform* turning) {
    while (door.counter > 0.0f) {
        SetCollider(door, false);
        door.counter -= platform::Time::deltaTime();
        Pose(door, turning);
        co_await platform::NextFrame{};
    }
    SetLabel(door, "Open");
    if (door.obs) {
        door.obs->carving = false;
        door.obs->SetEnabled(false);
    }
    door.isActive = false;
    door.isClosed = true;
    SetCollider(door, true);
}

}  // namespace door_swing
