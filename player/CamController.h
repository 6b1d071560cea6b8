#pragma once
// The first-person camera. It follows the player's eye point and turns the view
// from look drags (the yaw turns the player body too); it hands the view over to
// scripted shots (a dock's focus point, a jump scare's target, a knock-down that
// drops the camera to the floor) and leaves it alone while the camera's cutscene
// switch is on, when a cinematic poses it; and it runs the flashlight: a flash
// button whose image fill is the battery gauge, draining while the light is on,
// spare batteries kept in the stored key qtBatery, and a recharge offer once the
// battery is empty.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <cstdint>

namespace platform {
class BoxCollider;
class Button;
class Camera;
class CutsceneCameraSwitch;
class GameObject;
class Image;
class Rigidbody;
class SphereCollider;
class Sprite;
class Text;
class Transform;
}  // namespace platform

namespace orvane {

class CameraShake;

class CamController : public platform::Behaviour {
public:
    static CamController* Instance() { return instance; }

    static constexpr float kPitchLimit = 85.0f;        // degrees, free look
    static constexpr float kDockedPitchLimit = 40.0f;  // degrees, while `docked`
    static constexpr float kLookFollowRate = 20.0f;    // of the way to the wanted rotation per second
    static constexpr float kDefaultWaitTime = 60.0f;   // seconds; waitTime must be positive

    platform::Ref<platform::Camera> camPickup;  // draws held objects; off during scripted shots
    float sensivityValue = 0.0f;  // degrees per second per pixel of drag; stored looksensitivity
    platform::Ref<platform::Transform> player;
    platform::Ref<platform::Transform> eyesPosition;
    platform::Ref<platform::Transform> camTransform;
    float desiredX = 0.0f;   // wanted yaw, degrees
    float desiredY = 0.0f;   // wanted pitch, degrees; positive looks down
    int32_t radioRuido = 5;  // radius of the camera's sphere at level start
    bool canLook = false;
    platform::Ref<CameraShake> mShake;  // kept off while the player looks
    bool docked = false;                // limits the pitch to ±40°
    bool docking = false;               // looking at a dock's focus point
    bool enabledMadMode = false;
    float targetFOV = 15.0f;
    platform::Ref<platform::SphereCollider> mSphere;
    platform::Ref<platform::Button> flashLight;  // the on-screen flash button
    platform::Ref<platform::GameObject> flash;   // the light, active while it is on
    int32_t Linternas = 0;
    platform::Ref<platform::Image> imgFlash;  // flash button image: fill 0..1 is the gauge
    bool linterOn = false;
    float waitTime = kDefaultWaitTime;          // seconds a full battery lasts
    platform::Ref<platform::Button> btnBatyer;  // spends a spare battery
    int32_t qtBatery = 0;                       // spare batteries carried
    platform::Ref<platform::Text> txtBatery;
    platform::Ref<platform::Camera> mCamera;       // the main camera
    platform::Vec3 puntoMira{0.0f};                // focus point of the current dock
    platform::Ref<platform::Sprite> videoLanter;   // flash button picture: empty, recharge offer
    platform::Ref<platform::Sprite> lanterBatery;  // flash button picture: charged
    bool tengoBateria = false;                     // the battery has charge
    platform::Ref<platform::Transform> target;     // stared at during a jump scare
    bool jumpscare = false;
    platform::Ref<platform::BoxCollider> cub1, cub2;  // let the fallen camera rest on the floor
    platform::Ref<platform::Rigidbody> ragDoll;       // kinematic except when knocked down
    bool draging = false;
    bool soloFollow = false;  // only follows (while the player is moved by a script)
    platform::Ref<platform::GameObject> characterBody;
    // The player's options: the field of view of play (the one the scripted shots
    // hand back) and an inverted vertical look.
    float playerFieldOfView = 60.0f;
    bool invertLook = false;

    void Inicializa();
    void UpdateCameraToCurrentRotation();
    // An angle in degrees wrapped into (-180, 180].
    static float CheckAngle(float value);
    void DoOrbit(float delta_x, float delta_y);
    void OnStartOrbit() { draging = true; }
    void OnFinishOrbit() { draging = false; }
    void ChgSensible(float valor) { sensivityValue = valor; }
    // The field of view of play, in degrees (kept within the option's range), applied
    // now unless a scripted shot holds the view.
    void SetFieldOfView(float degrees);
    void CamDocking(platform::Vec3 point);
    void CamDockFinish();
    void LookAtPosition(platform::Transform* camera, platform::Vec3 focalPoint);
    void LookAtSofa(platform::Vec3 focalPoint);
    void PrePreJump();
    void PrevJump();
    void Camarasuelo();
    void AfterJump();

    void CogeFlashLight();
    void SwitchFlash();
    void NoBateria();
    void TengoBateria();
    void PickBatery();
    void OnlyIncreaseBatery();
    void UpdateInfo();

    // The level loader's flashlight flags, which outlive the scene; without a loader
    // they read false and writes to them are dropped.
    bool haveFlashLight() const;
    bool haveFlashempty() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Turns the wanted view by a look delta (drag pixels); a delta that would make the
    // view no number is dropped, with one warning, so it cannot spoil it for good.
    void TurnBy(float dx, float dy, float dt);
    platform::Routine Golpeado();
    void KnockDown();
    void SetShake(bool on);
    void SetFloorBoxes(bool on);
    void ShowBatteryCount();
    void SetFlashPicture(const platform::Ref<platform::Sprite>& picture);
    void ShowFlashButton();
    void SetFlashBack(bool enabled);
    void SetLight(bool on);
    void SetHaveFlashLight(bool value);
    void SetHaveFlashempty(bool value);
    platform::Vec3 EyePoint() const;
    // The camera the player sees through: mCamera, or the one on this object.
    platform::Camera* ViewCamera();

    bool reportedBadLook = false;
    platform::Ref<platform::CutsceneCameraSwitch> cutsceneSwitch;  // on the camera or above it

    static CamController* instance;
};

}  // namespace orvane
