#pragma once
// The first-person body: walks the capsule from the on-screen joystick on physics
// steps, with gravity and ground sticking; climbs inside ladder volumes; crouches by
// a toggle with a head-room probe, changing height so the feet stay on the floor;
// bobs the eye point and plays footsteps by floor kind; pushes loose bodies; and
// places the body at dock points for the interaction manager. The look is the
// camera controller's: walking follows the body's forward, climbing the camera's.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Math.h"
#include "platform/physics/CharacterController.h"

#include <cstdint>
#include <string>

namespace platform {
class Button;
class Camera;
class GameObject;
class Image;
class Sprite;
class Transform;
}  // namespace platform

class GestorPanel;

namespace orvane {

enum class ePlayerDockingState : int32_t { IDLE = 0, DOCKING = 1, UNDOCKING = 2 };

class ControlPlayer : public platform::Behaviour {
public:
    // Defaults of the fields that must be positive (checked when the controller wakes).
    static constexpr float kDefaultStepInterval = 5.0f;
    static constexpr float kDefaultCrouchDivisor = 2.2f;
    static constexpr float kDefaultDockSnapDistance = 0.1f;
    static constexpr float kDefaultDockingLerpFactor = 5.0f;

    // Speeds in metres per second. Only the walking pair is used: running rewrites
    // m_WalkSpeedStanding (enableRun / disableRun).
    float walkCrouching = 2.0f;
    float m_RunSpeedCrouching = 2.0f;
    float m_WalkSpeedStanding = 2.4f;
    float m_RunSpeedStanding = 3.0f;
    bool isWalking = true;  // picks the walking entries of the speed and step tables
    // Step-cycle length factors.
    float walkStepLengthCrouching = 3.5f;
    float runStepLengthCrouching = 3.0f;
    float walkStepLengthStanding = 2.0f;
    float runStepLengthStanding = 3.7f;
    float cumulativeStepCycleCount = 0.0f;
    float nextStepInCycle = 0.0f;               // cycle value of the next footstep
    float stepInterval = kDefaultStepInterval;  // cycle distance between footsteps; head-bob period divisor
    float m_StickToGroundForce = 10.0f;         // downward speed while grounded
    float m_GravityMultiplier = 2.0f;           // of world gravity while airborne
    platform::Ref<platform::Camera> m_Camera;   // the camera controller's, taken on the first frame
    platform::Vec2 m_Input{0.0f};               // joystick, length at most 1
    platform::Vec3 m_MoveDir{0.0f};             // velocity of the current physics step
    platform::Ref<platform::CharacterController> m_CharacterController;
    platform::CollisionFlags m_CollisionFlags = platform::CollisionFlags::None;
    bool m_PreviouslyGrounded = false;
    int32_t tipoSuelo = 0;  // floor last touched: 1 wood, 2 concrete, 3 carpet, 4 water
    // Footstep sound groups by floor.
    std::string walkMadera, walkCemento, walkMoqueta, walkWatter;
    platform::Ref<platform::Button> sentarse;              // the on-screen crouch button
    platform::Ref<platform::Image> imgBotonSentado;        // its image
    platform::Ref<platform::Sprite> imgsentado, imgdepie;  // its pictures crouched / standing
    int32_t dificil = 0;                                   // stored difficulty, read on the first frame
    bool isCrouching = false;
    float standingHeight = 0.0f;   // body height at creation
    float crouchingHeight = 0.0f;  // standingHeight / characterCrouchDivisor
    float previousCharacterHeight = 0.0f;
    float characterCrouchDivisor = kDefaultCrouchDivisor;
    platform::Vec3 cameraOffsetStanding{0.0f};   // eye point's local position at creation
    platform::Vec3 cameraOffsetCrouching{0.0f};  // the same, 0.6 lower
    float StepCrouch = 0.75f;  // step offset last chosen: 0.15 crouched or docked, 0.65 upright
    platform::Ref<platform::Transform> misOjos;  // eye point, moved by crouch and head bob
    platform::Ref<platform::Transform> misPies;  // feet point
    int IgnoreMe = 0;                            // layer mask the head-room probe ignores
    platform::AnimationCurve CameraBobCurve;
    float bobCurveTime = 0.0f;
    float bobCycleX = 0.0f, bobCycleY = 0.0f;
    platform::Vec2 bobRangeStanding{0.05f, 0.1f};
    platform::Vec2 bobRangeCrouching{0.05f, 0.02f};
    // How much of the head bob the player's HeadBob option keeps, 0 to 1; at 0 the eye
    // point rests where it started, so walking leaves the view still.
    float headBobScale = 1.0f;
    bool movementEnabled = true;
    float currentSpeed = 0.0f;
    bool movementStarted = false;  // keyboard step-start bookkeeping
    bool enableMovementSounds = false;
    bool runEnabled = true;
    bool crouchEnabled = true;
    bool crouchAsToggle = true;
    float dockSnapDistance = kDefaultDockSnapDistance;    // a docking glide snaps to its target this close
    float dockingLerpFactor = kDefaultDockingLerpFactor;  // per second
    bool playerDocked = false;
    ePlayerDockingState currentDockingState = ePlayerDockingState::IDLE;
    platform::Vec2 targetMaxAngles{0.0f};
    platform::Vec3 targetFocalPoint{0.0f};
    platform::Vec3 targetDockPosition{0.0f};
    platform::Vec3 previousFocalPoint{0.0f};
    platform::Vec3 previousWorldPosition{0.0f};
    bool playerFrozen = true;  // cleared when play begins
    bool climbing = false;     // inside a ladder volume
    // The pressure-panel controller told when the player steps on a "Security" surface.
    platform::Ref<GestorPanel> mGesPanel;
    float pushPower = 2.0f;  // speed given to pushed bodies
    int32_t speedrun = 4;    // upright running speed loaded by enableRun

    bool isSit() const { return isCrouching; }
    void enableRun();
    void disableRun();
    void enableCrouch() { crouchEnabled = true; }
    void disableCrouch() { crouchEnabled = false; }
    void enableMovement() { movementEnabled = true; }
    void disableMovement() { movementEnabled = false; }
    void dockThePlayer(platform::Transform* dockTransform, platform::Vec2 maxAngleFromFocalPoint,
                       platform::Vec3 focalPoint, bool smoothDock);
    void unDockThePlayer(bool smoothUndock);
    bool dockInProgress() const { return currentDockingState != ePlayerDockingState::IDLE; }
    void resetPlayerForMainMenu();
    platform::Vec3 GetCurrentPlayerFocalPoint() const;
    // One random stagger move (madness).
    void SanityCrazy();
    // The on-screen crouch button.
    void Sentarse();
    void QuitaPressed();
    void SiqueSientas();
    void NoSientas() { isCrouching = false; }
    void EnPieRapid();
    void CheckDoor();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnControllerColliderHit(const platform::ControllerColliderHit& hit) override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

private:
    // Replaces scene values the controller cannot work with (see CheckedValues.h).
    void CheckValues();
    platform::Routine HookCrouchButton();
    // Nothing within reach above the eyes; a blocked probe is logged when asked.
    bool HasHeadRoom(bool reportBlocked = true) const;
    bool Grounded() const;
    float StepLength() const;
    // The vertical part of a physics step's move: ground sticking, or gravity while airborne.
    void ApplyVertical(float step);
    void ProgressStepCycle(float speed, float step);
    void PlayFootStepAudio();
    void UpdateCameraPosition(float speed, float step);
    void DockedCrouch(float dt);
    // The end of an undock: no longer docked, and standing when there is head room.
    void LeaveTheSeat();
    void ShowPicture(const platform::Ref<platform::Sprite>& picture);
    void SetEyes(const platform::Vec3& local);
    void SetFeet(const platform::Vec3& local);
};

}  // namespace orvane
