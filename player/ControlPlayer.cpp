/*
 * Moves the player's body and runs its crouch, docking, ladder climb, footsteps and head bob.
 * FixedUpdate turns the joystick into one Move per step, then feeds the resulting velocity to the
 * step cycle and the bob. Update eases the crouch height, glides in and out of a dock and reads
 * the crouch button. Both share isCrouching, playerDocked and m_MoveDir; while playerDocked is
 * true both return early, leaving the docked crouch and the glide. Awake has to run first, as it
 * checks the divisors and records the standing height.
 */
#include "player/ControlPlayer.h"

#include "game_flow/StoredKeys.h"
#include "input/InputManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/OnScreenJoystick.h"
#include "player/CamController.h"
#include "player/CheckedValues.h"
#include "puzzles/GestorPanel.h"
#include "services/PlayerOptions.h"
#include "ui/OrvHud.h"

#include <algorithm>
#include <cstdio>
#include <string>

using platform::Debug;
using platform::Ref;
using platform::Time;
using platform::Vec2;
using platform::Vec3;
using platform::Mathf::Lerp;

namespace orvane {

namespace {
constexpr float kHeightLerpRate = 5.0f;   // of the way to the target height per second
constexpr float kHeadRoomProbe = 0.5f;    // metres above the eyes that must be free to stand
constexpr float kStepCrouched = 0.15f;    // step offset crouched or docked
constexpr float kStepUpright = 0.65f;     // step offset upright
constexpr float kPushFloorLimit = -0.3f;  // moves steeper down than this land on bodies, not push them
const Vec3 kEyesCrouched{0.0f, 0.28f, -0.15f};
const Vec3 kFeetCrouched{0.0f, 0.052f, 0.0f};
const Vec3 kFeetUpright{0.0f, 0.15f, 0.0f};

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

// The result is not normalised again, so a tilted vector comes out shorter.
Vec3 Horizontal(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

// The visitor returns false once a name matches, and found stays null when none does. The visitor
// sees const objects, hence the cast; root itself came in as non-const.
platform::GameObject* FindInTree(platform::GameObject& root, std::string_view name) {
    platform::GameObject* found = nullptr;
    root.VisitTree(true, [&](const platform::GameObject& g) {
        if (g.name() == name) found = const_cast<platform::GameObject*>(&g);
        return found == nullptr;
    });
    return found;
}
}  // namespace

void ControlPlayer::CheckValues() {
    // This divides the body height in Awake; at zero the crouching height would be infinite.
    KeepPositive(*this, "ControlPlayer", "characterCrouchDivisor", characterCrouchDivisor,
                 kDefaultCrouchDivisor);
    KeepPositive(*this, "ControlPlayer", "stepInterval", stepInterval, kDefaultStepInterval);
    // A glide ends when the distance left is below dockSnapDistance, which no distance can be at
    // zero. With dockingLerpFactor at zero the body would not move toward the dock at all.
    KeepPositive(*this, "ControlPlayer", "dockSnapDistance", dockSnapDistance, kDefaultDockSnapDistance);
    KeepPositive(*this, "ControlPlayer", "dockingLerpFactor", dockingLerpFactor, kDefaultDockingLerpFactor);
}

void ControlPlayer::Awake() {
    CheckValues();
    m_CharacterController = GetComponent<platform::CharacterController>();
    SetFeet(kFeetUpright);
    if (platform::CharacterController* body = m_CharacterController.get()) {
        // The standing height is whatever the controller holds at this moment, so nothing may
        // resize the body earlier. With a height of 1.8 and a divisor of 2 the crouching height is
        // 0.9.
        standingHeight = previousCharacterHeight = body->height;
        crouchingHeight = body->height / characterCrouchDivisor;
    } else {
        Debug::LogError("ControlPlayer:: '" + objectName() +
                        "' has no CharacterController; add one to the player object to move it.");
    }
    if (misOjos) {
        cameraOffsetStanding = misOjos->localPosition();
        cameraOffsetCrouching = cameraOffsetStanding - Vec3(0.0f, 0.6f, 0.0f);
    }
    // One full wave: up to 1, through 0 at the middle, down to -1 and back. It ends on the value
    // it starts with, so wrapping from 2 to 0 shows no jump.
    CameraBobCurve =
        platform::AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}, {1.5f, -1.0f}, {2.0f, 0.0f}};
    bobCurveTime = CameraBobCurve.keys().back().time;
}

void ControlPlayer::Start() {
    // With no camera controller m_Camera stays empty, and a climb follows the body's own forward
    // instead.
    if (CamController* cam = CamController::Instance()) m_Camera = cam->GetComponent<platform::Camera>();
    cumulativeStepCycleCount = nextStepInCycle = 0.0f;
    dificil = StoredKeys::Dificil.ReadInt();
    headBobScale = PlayerOptions::HeadBobScale();
    StartCoroutine(HookCrouchButton(), "HookCrouchButton");
}

// The HUD builds its buttons during its own first frame; the crouch button is
// taken a little later.
platform::Routine ControlPlayer::HookCrouchButton() {
    co_await platform::WaitForSeconds{0.6f};
    OrvHud* hud = OrvHud::Instance();
    if (!hud) co_return;
    platform::GameObject* crouch = FindInTree(*hud->gameObject(), "Crouch");
    if (crouch) sentarse = crouch->GetComponent<platform::Button>();
    if (!sentarse) {
        Debug::LogWarning("ControlPlayer:: the HUD '" + hud->objectName() +
                          "' has no child \"Crouch\" with a Button; the crouch button does nothing.");
        co_return;
    }
    // The listener tests its Ref on each click, in case the player is gone by then.
    sentarse->onClick.AddListener([self = Ref<ControlPlayer>(this)] {
        if (self) self->Sentarse();
    });
    imgBotonSentado = crouch->GetComponent<platform::Image>();
}

bool ControlPlayer::Grounded() const {
    return m_CharacterController && m_CharacterController->isGrounded();
}

float ControlPlayer::StepLength() const {
    if (isCrouching) return isWalking ? walkStepLengthCrouching : runStepLengthCrouching;
    return isWalking ? walkStepLengthStanding : runStepLengthStanding;
}

// The input and currentSpeed are refreshed before the early returns, so they stay current while
// the player is frozen or docked; SanityCrazy reads the same currentSpeed.
void ControlPlayer::FixedUpdate() {
    m_Input = Vec2(platform::OnScreenJoystick::GetAxis("Horizontal"),
                   platform::OnScreenJoystick::GetAxis("Vertical"));
    // Only input longer than 1 is cut back, so diagonals are no faster: (1, 1) becomes about
    // (0.71, 0.71). Shorter input is kept, so a half-tilted stick walks at half speed.
    if (m_Input.x * m_Input.x + m_Input.y * m_Input.y > 1.0f) m_Input = platform::Vec::Normalized(m_Input);
    if (isCrouching)
        currentSpeed = isWalking ? walkCrouching : m_RunSpeedCrouching;
    else
        currentSpeed = isWalking ? m_WalkSpeedStanding : m_RunSpeedStanding;

    platform::CharacterController* body = m_CharacterController.get();
    if (playerFrozen || !body) return;
    const float step = Time::deltaTime();
    // A docked body gets no Move, so neither gravity nor the joystick shifts it; Update alone
    // glides it.
    if (playerDocked) {
        isCrouching = true;
        DockedCrouch(step);
        return;
    }
    platform::Transform* self = transform();
    if (climbing) {
        // The camera's forward carries its pitch, which the body's forward may lack, and so gives
        // the climb its vertical part.
        const Vec3 forward = m_Camera ? m_Camera->transform()->forward() : self->forward();
        const Vec3 direction = movementEnabled ? forward * m_Input.y + self->right() * m_Input.x : Vec3(0.0f);
        m_MoveDir = direction * currentSpeed;  // looking up climbs; no gravity on a ladder
    } else {
        // With movement disabled the direction is zero, but the code still reaches ApplyVertical
        // and Move, so a player in the air goes on falling.
        const Vec3 direction = movementEnabled
                                   ? Horizontal(self->forward() * m_Input.y + self->right() * m_Input.x)
                                   : Vec3(0.0f);
        // Only x and z are replaced: y holds the fall speed that ApplyVertical builds up from step
        // to step.
        m_MoveDir.x = direction.x * currentSpeed;
        m_MoveDir.z = direction.z * currentSpeed;
        ApplyVertical(step);
    }
    // Move takes a displacement, hence the speed times step. It has to come before the next two
    // calls, which read the velocity it leaves on the body.
    m_CollisionFlags = body->Move(m_MoveDir * step);
    ProgressStepCycle(currentSpeed, step);
    // Crouched, Update holds the eye point at a fixed place, so the bob would pull against it.
    if (!isCrouching) UpdateCameraPosition(2.0f * currentSpeed, step);
}

// On the ground the downward speed is set, not added to, so it stays constant and presses the body
// to the floor. In the air it adds up: with gravity at -9.81, a multiplier of 2 and a step of
// 0.02, y drops by about 0.39 each step.
void ControlPlayer::ApplyVertical(float step) {
    if (Grounded())
        m_MoveDir.y = -m_StickToGroundForce;
    else
        m_MoveDir += platform::Physics::gravity() * m_GravityMultiplier * step;
}

// The counter grows by the real speed plus the step length times the nominal speed. At a velocity
// of 2, a step length of 1, a speed of 2 and a step of 0.02 it gains 0.08, so an interval of 4
// gives a footstep about once a second. The body must exist; FixedUpdate has checked it.
void ControlPlayer::ProgressStepCycle(float speed, float step) {
    const Vec3 velocity = m_CharacterController->velocity();
    // Both motion and input are needed: pushing against a wall without moving adds nothing, and
    // neither does falling with the stick at rest.
    if (platform::Vec::SqrMagnitude(velocity) > 0.0f && (m_Input.x != 0.0f || m_Input.y != 0.0f))
        cumulativeStepCycleCount += (platform::Vec::Magnitude(velocity) + StepLength() * speed) * step;
    if (!(cumulativeStepCycleCount > nextStepInCycle)) return;
    // The next mark is counted from the present total, not from the old mark, so one large step
    // cannot cause a run of catch-up footsteps.
    nextStepInCycle = cumulativeStepCycleCount + stepInterval;
    PlayFootStepAudio();
}

// Sounds only for an upright walk on the ground. The callers move the step marks themselves, so a
// silent footstep still uses up its turn.
void ControlPlayer::PlayFootStepAudio() {
    if (!Grounded() || !enableMovementSounds || isCrouching || !isWalking) return;
    const std::string* group = &walkMadera;
    // Kind 1, set by the Madera tag, has no case of its own: it and unknown kinds keep the
    // walkMadera group chosen above.
    switch (tipoSuelo) {
        case 2:
            group = &walkCemento;
            break;
        case 3:
            group = &walkMoqueta;
            break;
        case 4:
            group = &walkWatter;
            break;
        default:
            break;
    }
    platform::Audio::PlaySound(*group, 1.0f);
}

// Head bob: the eye point follows the bob curve sideways at the step rate and up
// and down at twice it.
void ControlPlayer::UpdateCameraPosition(float speed, float step) {
    // Grounded is false without a body, so testing it first keeps the velocity call from using a
    // null controller.
    if (!misOjos || !Grounded() || platform::Vec::SqrMagnitude(m_CharacterController->velocity()) <= 0.0f)
        return;
    const float a = CameraBobCurve.Evaluate(bobCycleX);
    const float b = CameraBobCurve.Evaluate(bobCycleY);
    // With a speed of 4, a step of 0.02 and an interval of 4, bobCycleX gains 0.02 and needs 100
    // steps for its period of 2, while bobCycleY needs 50. The caller passes twice the walking
    // speed.
    bobCycleX += step * speed / stepInterval;
    bobCycleY += 2.0f * step * speed / stepInterval;
    // Subtracting the period keeps the remainder, so 2.01 goes on from 0.01 and the rhythm holds.
    // One subtraction is enough while a step advances less than a whole period.
    if (bobCycleX > bobCurveTime) bobCycleX -= bobCurveTime;
    if (bobCycleY > bobCurveTime) bobCycleY -= bobCurveTime;
    // The sideways swing is for walking only; the vertical one applies at either pace.
    const Vec3 full{cameraOffsetStanding.x + (isWalking ? a * bobRangeStanding.x : 0.0f),
                    cameraOffsetStanding.y + b * bobRangeStanding.y, -0.15f};
    // A weaker bob draws the target toward the eye's resting place; a full one is the bob itself.
    const Vec3 wanted = headBobScale >= 1.0f ? full
                                             : cameraOffsetStanding + (full - cameraOffsetStanding) *
                                                                          std::max(headBobScale, 0.0f);
    // Each fixed step covers a tenth of the way left, which smooths the bob and also eases the
    // eyes up after a crouch has set them low.
    misOjos->SetLocalPosition(platform::Vec::LerpUnclamped(misOjos->localPosition(), wanted, 0.1f));
}

// Runs from both FixedUpdate and Update while docked, each passing its own step. It uses the body
// unchecked, so a caller must have tested it. A step of 0.02 covers a tenth of the height still to
// go. Unlike the crouch in Update it does not shift the body, whose position belongs to the dock.
void ControlPlayer::DockedCrouch(float dt) {
    platform::CharacterController* body = m_CharacterController.get();
    body->height = Lerp(body->height, crouchingHeight, kHeightLerpRate * dt);
    StepCrouch = kStepCrouched;
    SetEyes(kEyesCrouched);
}

// The order matters: a dock returns before any crouch input is read, the crouch state is settled
// before the height follows it, and the height changes before the position is corrected for it.
void ControlPlayer::Update() {
    platform::CharacterController* body = m_CharacterController.get();
    if (playerFrozen || !body) return;
    const float dt = Time::deltaTime();

    if (playerDocked) {
        isCrouching = true;
        DockedCrouch(dt);
        // DockedCrouch only sets StepCrouch; the controller gets it here.
        body->stepOffset = StepCrouch;
        if (currentDockingState == ePlayerDockingState::DOCKING ||
            currentDockingState == ePlayerDockingState::UNDOCKING) {
            platform::Transform* self = transform();
            // Each frame covers a share of the distance left: a factor of 5 at 0.02 s covers a
            // tenth. The clamp keeps a long frame from overshooting the target. Since such a glide
            // only creeps closer, the snap below is what ends it.
            self->SetPosition(platform::Vec::Lerp(self->position(), targetDockPosition,
                                                  platform::Mathf::Clamp01(dockingLerpFactor * dt)));
            if (platform::Vec::Distance(self->position(), targetDockPosition) < dockSnapDistance) {
                self->SetPosition(targetDockPosition);
                // The body is already at its old place here, so the headroom test inside
                // LeaveTheSeat looks above that spot and not above the seat. A finished DOCKING
                // skips this and leaves playerDocked true, so the player stays seated.
                if (currentDockingState == ePlayerDockingState::UNDOCKING) LeaveTheSeat();
                currentDockingState = ePlayerDockingState::IDLE;
            }
        }
        return;
    }

    // Landing restarts the step cycle half a unit early, so a footstep follows soon.
    const bool grounded = body->isGrounded();
    if (!m_PreviouslyGrounded && grounded) {
        // The first second of a level is left out, so settling onto the floor at the start does
        // not bring on a footstep.
        if (enableMovementSounds && Time::timeSinceLevelLoad() > 1.0f)
            nextStepInCycle = cumulativeStepCycleCount + 0.5f;
        m_MoveDir.y = 0.0f;
    }
    // On leaving the ground y may still hold the speed that pressed the body to the floor.
    // Clearing it lets a fall begin near rest; with a force of 10 it would begin at 10 m/s
    // downward.
    if (!grounded && m_PreviouslyGrounded) m_MoveDir.y = 0.0f;
    m_PreviouslyGrounded = grounded;

    InputManager* input = InputManager::Instance();
    // This branch ignores the button and resets the pose each frame, so a crouch set elsewhere
    // does not last while crouch is disabled.
    if (!crouchEnabled) {
        isCrouching = false;
        ShowPicture(imgdepie);
    } else if (movementEnabled && input) {
        if (crouchAsToggle) {
            // Only the press edge counts, or a held button would flip the pose every frame.
            if (input->GetButtonDown(eInput::INPUT_CROUCH)) {
                Debug::Log(std::string("como ves no sirve de ") + BoolText(isCrouching));
                if (!isCrouching) {
                    isCrouching = true;
                    ShowPicture(imgsentado);
                } else if (HasHeadRoom()) {
                    isCrouching = false;
                    ShowPicture(imgdepie);
                }
            }
        } else if (input->GetButton(eInput::INPUT_CROUCH)) {
            isCrouching = true;
            ShowPicture(imgsentado);
        } else if (isCrouching && HasHeadRoom(input->GetButtonUp(eInput::INPUT_CROUCH))) {
            // Let go under a ceiling, the player stands as soon as there is room;
            // only the let-go itself reports what is in the way.
            isCrouching = false;
            ShowPicture(imgdepie);
        }
    }

    // Taken before either Lerp below, because the position correction needs the height change of
    // this frame alone.
    previousCharacterHeight = body->height;
    if (isCrouching) {
        ShowPicture(imgsentado);
        body->height = Lerp(body->height, crouchingHeight, kHeightLerpRate * dt);
        StepCrouch = kStepCrouched;
        SetEyes(kEyesCrouched);
        SetFeet(kFeetCrouched);
    } else {
        StepCrouch = kStepUpright;
        SetFeet(kFeetUpright);
        body->height = Lerp(body->height, standingHeight, kHeightLerpRate * dt);
    }
    // Standing up restores the larger step, so stairs climb again after a crouch.
    body->stepOffset = StepCrouch;
    // The capsule resizes about its centre: move it by half the change to keep the feet down.
    platform::Transform* self = transform();
    // A shrink from 1.8 to 1.7 lowers the body by 0.05, and growing raises it in the same way.
    // Once the height settles the correction fades to nothing.
    self->SetPosition(self->position() + Vec3(0.0f, (body->height - previousCharacterHeight) * 0.5f, 0.0f));

    // A keyboard step start restarts the cycle with a footstep (and, as the game
    // always has, plays a second one from the same edge).
    if (input) {
        const bool horizontal = input->GetButtonDown(eInput::INPUT_HORIZONTAL);
        const bool vertical = input->GetButtonDown(eInput::INPUT_VERTICAL);
        if (horizontal || (vertical && !movementStarted)) {
            // Both marks are reset together: the count restarts at zero, so the next timed
            // footstep is a whole interval away.
            cumulativeStepCycleCount = 0.0f;
            movementStarted = true;
            nextStepInCycle = stepInterval;
            PlayFootStepAudio();
        }
        // The block above has just set movementStarted, so a vertical press that passed there
        // passes here too. The flag is false again afterwards, and the next press goes the same
        // way.
        if (horizontal || (vertical && movementStarted)) {
            movementStarted = false;
            PlayFootStepAudio();
        }
    }
}

// Casts a ray from the eyes along their own up axis, or from the body when no eye point is set.
// Layers in IgnoreMe are masked out, which lets the player's own colliders be excluded. A hit
// within the probe length means there is no room.
bool ControlPlayer::HasHeadRoom(bool reportBlocked) const {
    const platform::Transform* eyes = misOjos ? misOjos.get() : transform();
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(eyes->position(), eyes->up(), hit, kHeadRoomProbe, ~IgnoreMe))
        return true;
    if (reportBlocked)
        Debug::Log("el boton funciona" + (hit.collider ? hit.collider->objectName() : std::string()));
    return false;
}

// One contact can do two things: its tag sets the floor kind or reports to the panel, and its
// rigidbody, if loose, gets pushed.
void ControlPlayer::OnControllerColliderHit(const platform::ControllerColliderHit& hit) {
    if (!hit.collider) return;
    const platform::GameObject* touched = hit.gameObject ? hit.gameObject : hit.collider->gameObject();
    // A contact with none of the floor tags leaves tipoSuelo alone, so the footsteps keep the last
    // known floor.
    if (touched->CompareTag("Madera"))
        tipoSuelo = 1;
    else if (touched->CompareTag("Cemento"))
        tipoSuelo = 2;
    else if (touched->CompareTag("Moqueta"))
        tipoSuelo = 3;
    else if (touched->CompareTag("Water"))
        tipoSuelo = 4;
    else if (touched->CompareTag("Security"))
        CheckDoor();

    platform::Rigidbody* loose = hit.collider->attachedRigidbody();
    // The body reports the direction of the sweep that met the contact, so a crate
    // met while pressed to the floor reads as sideways, one landed on as downwards.
    const Vec3 direction = hit.moveDirection;
    // A direction with y at -0.5 counts as landing and stops here; one at -0.2 still pushes.
    if (!loose || loose->isKinematic || direction.y < kPushFloorLimit) return;
    // The velocity is set outright, so the push does not depend on mass and does not build up over
    // repeated contacts. A sideways direction of 1 with a pushPower of 2 gives 2 m/s.
    loose->SetVelocity(Vec3(direction.x * pushPower, 0.0f, direction.z * pushPower));
}

void ControlPlayer::OnTriggerEnter(platform::Collider* other) {
    // From the next FixedUpdate the whole of m_MoveDir comes from the view direction and the
    // input.
    if (other && other->CompareTag("Escalera")) climbing = true;
}

void ControlPlayer::OnTriggerExit(platform::Collider* other) {
    // The last climbing speed stays in m_MoveDir.y, and ApplyVertical carries on from it if the
    // body is in the air.
    if (other && other->CompareTag("Escalera")) climbing = false;
}

// Raises the walking speed and leaves isWalking alone, so the walking footsteps, step length and
// sideways bob carry on at the higher speed. Crouched speeds are unaffected.
void ControlPlayer::enableRun() {
    runEnabled = true;
    m_WalkSpeedStanding = static_cast<float>(speedrun);
}

// Goes back to a fixed 2, not to the value the field held before enableRun.
void ControlPlayer::disableRun() {
    runEnabled = false;
    m_WalkSpeedStanding = 2.0f;
}

// The dock raises playerDocked, so the docked crouch and the glides run and an
// undock brings the body back to where it was (out of the furniture whose
// colliders come back on); without it a smooth dock would never finish.
void ControlPlayer::dockThePlayer(platform::Transform* dockTransform, Vec2 maxAngleFromFocalPoint,
                                  Vec3 focalPoint, bool smoothDock) {
    platform::Transform* self = transform();
    CamController* cam = CamController::Instance();
    const platform::Transform* view = cam ? cam->transform() : self;
    previousFocalPoint = view->position() + 5.0f * view->forward();
    // Read before any branch moves the body, since unDockThePlayer returns the player to this
    // spot.
    previousWorldPosition = self->position();
    // Without a dock transform the player is seated where he stands.
    const Vec3 dockPosition = dockTransform ? dockTransform->position() : self->position();
    if (smoothDock) {
        // A smooth dock only stores its targets here; Update does the moving, frame by frame.
        targetDockPosition = dockPosition;
        currentDockingState = ePlayerDockingState::DOCKING;
        targetMaxAngles = maxAngleFromFocalPoint;
        targetFocalPoint = focalPoint;
    } else {
        self->SetPosition(dockPosition);
        // This is just the first easing step; DockedCrouch brings the height the rest of the way
        // down.
        if (platform::CharacterController* body = m_CharacterController.get())
            body->height = Lerp(body->height, crouchingHeight, kHeightLerpRate * Time::deltaTime());
        if (cam && cam->canLook) cam->LookAtPosition(cam->transform(), focalPoint);
        StepCrouch = kStepCrouched;
        SetEyes(kEyesCrouched);
    }
    playerDocked = true;
    movementEnabled = false;
}

// When the player is not docked this only enables movement, so a repeated call does not move him.
void ControlPlayer::unDockThePlayer(bool smoothUndock) {
    if (playerDocked) {
        if (smoothUndock) {
            targetFocalPoint = previousFocalPoint;
            targetDockPosition = previousWorldPosition;
            currentDockingState = ePlayerDockingState::UNDOCKING;
        } else {
            // The move comes before LeaveTheSeat, which tests the headroom at the place the body
            // now stands.
            transform()->SetPosition(previousWorldPosition);
            LeaveTheSeat();
        }
    }
    // During a smooth undock this is set early, but playerDocked still holds both updates back, so
    // the input moves the body only after the glide ends.
    movementEnabled = true;
}

// The docked crouch is the seat's; getting up from it stands the player up, unless
// there is no room above him.
void ControlPlayer::LeaveTheSeat() {
    // Cleared before the headroom test, so the player leaves the dock even under a low ceiling. He
    // then stays crouched, and the crouch input in Update decides when he stands.
    playerDocked = false;
    if (!HasHeadRoom(false)) return;
    isCrouching = false;
    ShowPicture(imgdepie);
}

// Back to the main menu nothing of a dock is left running, or the interaction
// manager would wait on the move for good.
void ControlPlayer::resetPlayerForMainMenu() {
    // Only these flags change: the body stays in place, its height eases back in Update and
    // movementEnabled keeps its value.
    isCrouching = false;
    playerDocked = false;
    currentDockingState = ePlayerDockingState::IDLE;
}

// A point five metres along the view, measured as dockThePlayer measures previousFocalPoint.
Vec3 ControlPlayer::GetCurrentPlayerFocalPoint() const {
    const CamController* cam = CamController::Instance();
    const platform::Transform* view = cam ? cam->transform() : transform();
    return view->position() + 5.0f * view->forward();
}

// Gives the body one random shove per call. At a currentSpeed of 2, a draw of 0.5 gives 10 m/s, or
// 0.2 m in a step of 0.02. It tests neither playerFrozen, playerDocked nor movementEnabled, so
// that choice is the caller's.
void ControlPlayer::SanityCrazy() {
    const float r1 = platform::Random::Range(-0.5f, 0.5f);
    const float r2 = platform::Random::Range(-0.5f, 0.5f);
    m_Input = Vec2(r1, r2);
    platform::Transform* self = transform();
    const Vec3 direction = Horizontal(self->forward() * r1 + self->right() * r2);
    m_MoveDir.x = direction.x * currentSpeed * 10.0f;
    m_MoveDir.z = direction.z * currentSpeed * 10.0f;
    const float step = Time::fixedDeltaTime();
    // This is a gravity step on top of the one in FixedUpdate, so calls made in the air also speed
    // up the fall.
    ApplyVertical(step);
    if (platform::CharacterController* body = m_CharacterController.get())
        m_CollisionFlags = body->Move(m_MoveDir * step);
}

// Passes the click on as a crouch press in the input manager and leaves isCrouching to Update, so
// the button and the key share one path.
void ControlPlayer::Sentarse() {
    if (!HasHeadRoom()) return;
    Debug::Log("Crouch");
    if (InputManager* input = InputManager::Instance()) input->CrouchPressed();
    // In toggle mode the press is let go after a second, ready for the next one. QuitaPressed is
    // given by name, so a rename has to reach this string.
    if (crouchAsToggle) Invoke("QuitaPressed", 1.0f);
}

void ControlPlayer::QuitaPressed() {
    if (InputManager* input = InputManager::Instance()) input->CrouchReleased();
}

// Drops the height in one go where Update would ease it. The press it sends is what lets Update
// take up the crouch.
void ControlPlayer::SiqueSientas() {
    if (InputManager* input = InputManager::Instance()) input->CrouchPressed();
    ShowPicture(imgsentado);
    if (platform::CharacterController* body = m_CharacterController.get()) body->height = crouchingHeight;
    StepCrouch = kStepCrouched;
    char height[32];
    std::snprintf(height, sizeof height, "%g", standingHeight);
    Debug::Log(std::string("Mi altura es") + height);
}

// Restores the full height at once. It does not clear isCrouching, so the height lasts only if
// that is already false; otherwise the next Update eases it down again.
void ControlPlayer::EnPieRapid() {
    StepCrouch = kStepUpright;
    SetFeet(kFeetUpright);
    if (platform::CharacterController* body = m_CharacterController.get()) body->height = standingHeight;
}

void ControlPlayer::CheckDoor() {
    if (mGesPanel) mGesPanel->Pisando();
}

// Until HookCrouchButton has found the image this does nothing, so the updates may call it from
// the first frame.
void ControlPlayer::ShowPicture(const Ref<platform::Sprite>& picture) {
    if (imgBotonSentado) imgBotonSentado->sprite = picture;
}

// The position is relative to the eye point's parent; without an eye point the call is skipped.
void ControlPlayer::SetEyes(const Vec3& local) {
    if (misOjos) misOjos->SetLocalPosition(local);
}

void ControlPlayer::SetFeet(const Vec3& local) {
    if (misPies) misPies->SetLocalPosition(local);
}

VELMOOR_ENUM(ePlayerDockingState, {"IDLE", 0}, {"DOCKING", 1}, {"UNDOCKING", 2});

// Each name is a string separate from its member, so renaming a member does not rename its entry.
// Running state such as isCrouching, playerDocked and the step counters is not registered.
VELMOOR_COMPONENT(ControlPlayer, platform::Behaviour) {
    type.Field("walkCrouching", &ControlPlayer::walkCrouching)
        .Field("m_RunSpeedCrouching", &ControlPlayer::m_RunSpeedCrouching)
        .Field("m_WalkSpeedStanding", &ControlPlayer::m_WalkSpeedStanding)
        .Field("m_RunSpeedStanding", &ControlPlayer::m_RunSpeedStanding)
        .Field("isWalking", &ControlPlayer::isWalking)
        .Field("walkStepLengthCrouching", &ControlPlayer::walkStepLengthCrouching)
        .Field("runStepLengthCrouching", &ControlPlayer::runStepLengthCrouching)
        .Field("walkStepLengthStanding", &ControlPlayer::walkStepLengthStanding)
        .Field("runStepLengthStanding", &ControlPlayer::runStepLengthStanding)
        .Field("stepInterval", &ControlPlayer::stepInterval)
        .Field("m_StickToGroundForce", &ControlPlayer::m_StickToGroundForce)
        .Field("m_GravityMultiplier", &ControlPlayer::m_GravityMultiplier)
        .Field("walkMadera", &ControlPlayer::walkMadera)
        .Field("walkCemento", &ControlPlayer::walkCemento)
        .Field("walkMoqueta", &ControlPlayer::walkMoqueta)
        .Field("walkWatter", &ControlPlayer::walkWatter)
        .Field("imgsentado", &ControlPlayer::imgsentado)
        .Field("imgdepie", &ControlPlayer::imgdepie)
        .Field("characterCrouchDivisor", &ControlPlayer::characterCrouchDivisor)
        .Field("StepCrouch", &ControlPlayer::StepCrouch)
        .Field("misOjos", &ControlPlayer::misOjos)
        .Field("misPies", &ControlPlayer::misPies)
        .Field("IgnoreMe", &ControlPlayer::IgnoreMe)
        .Field("bobRangeStanding", &ControlPlayer::bobRangeStanding)
        .Field("bobRangeCrouching", &ControlPlayer::bobRangeCrouching)
        .Field("movementEnabled", &ControlPlayer::movementEnabled)
        .Field("enableMovementSounds", &ControlPlayer::enableMovementSounds)
        .Field("crouchEnabled", &ControlPlayer::crouchEnabled)
        .Field("crouchAsToggle", &ControlPlayer::crouchAsToggle)
        .Field("dockSnapDistance", &ControlPlayer::dockSnapDistance)
        .Field("dockingLerpFactor", &ControlPlayer::dockingLerpFactor)
        .Field("playerFrozen", &ControlPlayer::playerFrozen)
        .Field("mGesPanel", &ControlPlayer::mGesPanel)
        .Field("pushPower", &ControlPlayer::pushPower)
        .Field("speedrun", &ControlPlayer::speedrun)
        .Operation("enableRun", &ControlPlayer::enableRun)
        .Operation("disableRun", &ControlPlayer::disableRun)
        .Operation("enableCrouch", &ControlPlayer::enableCrouch)
        .Operation("disableCrouch", &ControlPlayer::disableCrouch)
        .Operation("enableMovement", &ControlPlayer::enableMovement)
        .Operation("disableMovement", &ControlPlayer::disableMovement)
        .Operation("unDockThePlayer", &ControlPlayer::unDockThePlayer)
        .Operation("resetPlayerForMainMenu", &ControlPlayer::resetPlayerForMainMenu)
        .Operation("SanityCrazy", &ControlPlayer::SanityCrazy)
        .Operation("Sentarse", &ControlPlayer::Sentarse)
        .Operation("QuitaPressed", &ControlPlayer::QuitaPressed)
        .Operation("SiqueSientas", &ControlPlayer::SiqueSientas)
        .Operation("NoSientas", &ControlPlayer::NoSientas)
        .Operation("EnPieRapid", &ControlPlayer::EnPieRapid)
        .Operation("CheckDoor", &ControlPlayer::CheckDoor);
}

}  // namespace orvane
