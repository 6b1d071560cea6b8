/*
 * Swings a wardrobe door about a pivot object that Start builds. Interact chooses between the
 * opening and the closing coroutine by isClosed, and both hand the whole component to the
 * door_swing helpers, so the public fields are the state they share. Start must run before
 * Interact, because the pivot they turn does not exist until then.
 */
#include "interaction/PuertaArmario.h"

#include "interaction/DoorSwing.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"

void PuertaArmario::Awake() {
    obs = GetComponent<platform::NavMeshObstacle>();
    msgDoor = GetComponent<orvane::OrvInteraccionActivar>();
    MiBox = GetComponent<platform::BoxCollider>();
}

void PuertaArmario::Start() {
    // The door turns about its own origin, the hinge, through an unrotated pivot, so
    // SumaAngulo is the swing whatever way the wardrobe faces.
    platform::GameObject* pivot = platform::GameObject::Create(gameObject()->name() + " pivot");
    // The pivot moves to the door first and the door joins it second, so the two origins coincide
    // and the turn is about the hinge.
    pivot->transform()->SetPosition(transform()->position());
    transform()->SetParent(pivot->transform());
    doorPivot = pivot->transform();
}

void PuertaArmario::Interact() {
    if (isClosed)
        StartCoroutine(DoorRotation(), "DoorRotation");
    else
        StartCoroutine(DoorClose(), "DoorClose");
}

platform::Routine PuertaArmario::DoorRotation() {
    // A call while isActive is true ends here, so Begin is not run again over an opening in
    // progress.
    if (isActive) co_return;
    // The swing is yaw alone: with SumaAngulo at 90 the angles passed are (0, 90, 0).
    door_swing::Begin(*this, doorPivot->localEulerAngles(), platform::Vec3(0.0f, SumaAngulo, 0.0f));
    co_await door_swing::Open(*this, doorPivot.get());
    if (closeAgain) {
        // The wait counts from the end of the opening, as Open is awaited first.
        co_await platform::WaitForSeconds{waitInterval};
        StartCoroutine(DoorClose(), "DoorClose");
    }
}

platform::Routine PuertaArmario::DoorClose() {
    co_await door_swing::Close(*this, doorPivot.get());
}

VELMOOR_COMPONENT(PuertaArmario, platform::Behaviour) {
    type.Field("closeAgain", &PuertaArmario::closeAgain)
        .Field("isClosed", &PuertaArmario::isClosed)
        .Field("counter", &PuertaArmario::counter)
        .Field("defaultAngles", &PuertaArmario::defaultAngles)
        .Field("openRotation", &PuertaArmario::openRotation)
        .Field("targetRotation", &PuertaArmario::targetRotation)
        .Field("duration", &PuertaArmario::duration)
        .Field("waitInterval", &PuertaArmario::waitInterval)
        .Field("isActive", &PuertaArmario::isActive)
        .Field("MiBox", &PuertaArmario::MiBox)
        .Field("doorPivot", &PuertaArmario::doorPivot)
        .Field("playerTransform", &PuertaArmario::playerTransform)
        .Field("obs", &PuertaArmario::obs)
        .Field("msgDoor", &PuertaArmario::msgDoor)
        .Field("SumaAngulo", &PuertaArmario::SumaAngulo)
        .Operation("Interact", &PuertaArmario::Interact);
}
