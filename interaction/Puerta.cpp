/*
 * Swings a door open and shut with coroutines and plays its sounds. DoorPlayer and DoorEnemy share
 * one path: isClosed picks opening or closing, and WhoIsBehindDoor picks the direction of the
 * opening. The door_swing functions work on this object, with Begin given the start and target
 * angles before Open is awaited. The duration field sets both the pace of the swing and the
 * loudness of its sound. InteractCine opens the door by a fixed angle, without sound.
 */
#include "interaction/Puerta.h"

#include "audio_fx/SoundManager.h"
#include "interaction/DoorSwing.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"

using platform::Vec3;

namespace {

// A crouching player eases the door open, quietly; standing he pushes it, loudly.
constexpr float kCrouchedSwing = 2.5f;
constexpr float kStandingSwing = 0.5f;
constexpr float kAwaySwing = 90.0f;        // degrees, away from the opener
constexpr float kCinematicSwing = -60.0f;  // degrees, the scripted opening

}  // namespace

void Puerta::Awake() {
    obs = GetComponent<platform::NavMeshObstacle>();
    msgDoor = GetComponent<orvane::OrvInteraccionActivar>();
    MiBox = GetComponent<platform::BoxCollider>();
}

void Puerta::Start() {
    if (orvane::OrviPlayer* player = orvane::OrviPlayer::Instance()) playerTransform = player->transform();
    doorPivot = transform();
    // The pose the door has at Start becomes the one ResetDoor returns to, and it counts as closed
    // whatever isClosed was set to in the scene.
    initRotation = transform()->localRotation();
    isClosed = true;
}

void Puerta::DoorPlayer() {
    DoorEnemy(playerTransform.get());
}

void Puerta::DoorEnemy(platform::Transform* sujeto) {
    if (isClosed)
        StartCoroutine(DoorRotation(WhoIsBehindDoor(sujeto)), "DoorRotation");
    else
        StartCoroutine(DoorClose(), "DoorClose");
}

void Puerta::InteractCine() {
    StartCoroutine(DoorCinematic(), "DoorCinematic");
}

// Puts the rotation back in one step, with no swing or sound; isClosed and isActive are not
// touched.
void Puerta::ResetDoor() {
    transform()->SetLocalRotation(initRotation);
}

bool Puerta::WhoIsBehindDoor(platform::Transform* sujeto) {
    if (!sujeto) return false;
    const Vec3 toSubject = sujeto->position() - transform()->position();
    // Negative means the subject is on the side the door's forward axis points away from. With the
    // door at the origin facing +z, a subject at z = -1 gives -1, so true. Exactly 0 counts as in
    // front, as does a null subject.
    return platform::Vec::Dot(transform()->forward(), toSubject) < 0.0f;
}

// A missing player or ControlPlayer counts as standing, which gives the quick, loud swing.
bool Puerta::PlayerCrouching() const {
    if (!playerTransform) return false;
    const auto* control = playerTransform->gameObject()->GetComponent<orvane::ControlPlayer>();
    return control && control->isCrouching;
}

void Puerta::PlayAtDoor(const std::string& group) const {
    // Quicker swings sound louder: 2 for the standing push, 0.4 for the crouching one.
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->SoundSonido3D(group, gameObject(), 1.0f / duration);
}

platform::Routine Puerta::DoorRotation(bool behind) {
    // With haceRuido off, the duration keeps its present value, and the loudness follows from
    // that.
    if (haceRuido) duration = PlayerCrouching() ? kCrouchedSwing : kStandingSwing;
    PlayAtDoor(abrir);
    // A press while the door is still swinging open only replays the sound; the new
    // duration above already stretches or shortens the running swing.
    if (isActive) co_return;
    const Vec3 from = transform()->localEulerAngles();
    // The target is relative to the present yaw: starting at 30 degrees, a subject behind sends
    // the door to -60 and one in front to 120.
    door_swing::Begin(*this, from, from + Vec3(0.0f, behind ? -kAwaySwing : kAwaySwing, 0.0f));
    co_await door_swing::Open(*this, transform());
    if (closeAgain) {
        // The wait starts once the opening swing has finished, so the door stands open for the
        // full interval.
        co_await platform::WaitForSeconds{waitInterval};
        StartCoroutine(DoorClose(), "DoorClose");
    }
}

platform::Routine Puerta::DoorClose() {
    co_await door_swing::Close(*this, transform());
    // The closing sound comes after the swing, when the door is shut, whereas the opening sound
    // comes before its swing.
    PlayAtDoor(closed);
}

platform::Routine Puerta::DoorCinematic() {
    // A swing already running is left to finish, and the scripted opening is dropped rather than
    // queued.
    if (isActive) co_return;
    const Vec3 from = transform()->localEulerAngles();
    door_swing::Begin(*this, from, from + Vec3(0.0f, kCinematicSwing, 0.0f));
    co_await door_swing::Open(*this, transform());
}

VELMOOR_COMPONENT(Puerta, platform::Behaviour) {
    type.Field("closeAgain", &Puerta::closeAgain)
        .Field("isClosed", &Puerta::isClosed)
        .Field("counter", &Puerta::counter)
        .Field("defaultAngles", &Puerta::defaultAngles)
        .Field("openRotation", &Puerta::openRotation)
        .Field("targetRotation", &Puerta::targetRotation)
        .Field("initRotation", &Puerta::initRotation)
        .Field("duration", &Puerta::duration)
        .Field("waitInterval", &Puerta::waitInterval)
        .Field("isActive", &Puerta::isActive)
        .Field("MiBox", &Puerta::MiBox)
        .Field("doorPivot", &Puerta::doorPivot)
        .Field("playerTransform", &Puerta::playerTransform)
        .Field("obs", &Puerta::obs)
        .Field("msgDoor", &Puerta::msgDoor)
        .Field("abrir", &Puerta::abrir)
        .Field("closed", &Puerta::closed)
        .Field("haceRuido", &Puerta::haceRuido)
        .Operation("DoorPlayer", &Puerta::DoorPlayer)
        .Operation("DoorEnemy", &Puerta::DoorEnemy)
        .Operation("InteractCine", &Puerta::InteractCine)
        .Operation("ResetDoor", &Puerta::ResetDoor)
        .Operation("WhoIsBehindDoor", &Puerta::WhoIsBehindDoor);
}
