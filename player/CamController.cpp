/*
 * Keeps a wanted yaw and pitch in desiredX and desiredY, which look input changes through TurnBy,
 * and eases the camera toward them in LateUpdate. The flags jumpscare, docking, soloFollow and
 * canLook decide how far LateUpdate gets in a frame, and the scripted shots work by setting and
 * clearing them. Flashlight state is split: the loader's flags carry over between scenes, the
 * button image's fill is the gauge, and tengoBateria decides whether SwitchFlash may toggle the
 * light. Awake caches the components and options before Start wires the buttons and sets the first
 * view.
 */
#include "player/CamController.h"

#include "ai/GestorIA.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "input/InputManager.h"
#include "input/TouchActions.h"
#include "platform/cinema/CutsceneCameraSwitch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Shader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CameraShake.h"
#include "player/CheckedValues.h"
#include "player/OrviPlayer.h"
#include "services/InstanceADS.h"
#include "services/PlayerOptions.h"
#include "ui/OrvHud.h"

#include <algorithm>
#include <cmath>
#include <string>

using platform::Debug;
using platform::Ref;
using platform::Time;
using platform::Vec3;
using platform::Mathf::Clamp;

namespace orvane {

CamController* CamController::instance = nullptr;

namespace {
// The field of view of the jump-scare shots.
constexpr float kDefaultFieldOfView = 60.0f;

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

// The level loader, which carries the flashlight flags between scenes.
LoadLevelScript* Loader() {
    return LoadLevelScript::Instance();
}

// The HUD's touch-actions component, which holds the flash and battery buttons.
::TouchActions* TouchActions() {
    OrvHud* hud = OrvHud::Instance();
    return hud ? hud->GetComponent<::TouchActions>() : nullptr;
}

platform::Image* FlashBack() {
    ::TouchActions* touch = TouchActions();
    return touch ? touch->flashBack.get() : nullptr;
}

void Show(platform::Component* c) {
    if (c) c->gameObject()->SetActive(true);
}
}  // namespace

void CamController::Awake() {
    instance = this;
    // waitTime divides the frame time in LateUpdate's gauge, so it has to be positive before the
    // first frame.
    KeepPositive(*this, "CamController", "waitTime", waitTime, kDefaultWaitTime);
    sensivityValue = InputManager::StoredLookSensitivity();
    playerFieldOfView = PlayerOptions::FieldOfViewDegrees();
    invertLook = PlayerOptions::InvertLookOn();
    camTransform = transform();
    mShake = GetComponent<CameraShake>();
    ragDoll = GetComponent<platform::Rigidbody>();
    mSphere = GetComponent<platform::SphereCollider>();
}

void CamController::OnEnable() {
    // The string names an operation registered at the end of this file, so the two spellings must
    // stay the same.
    Invoke("UpdateInfo", 0.4f);
}

void CamController::OnDestroy() {
    // Another controller may have taken over the pointer in its own Awake; clearing it then would
    // drop the live one.
    if (instance == this) instance = nullptr;
}

void CamController::Start() {
    // Without a chosen field of view the camera keeps the one the scene gives it.
    if (PlayerOptions::FieldOfView.Exists()) SetFieldOfView(playerFieldOfView);
    cutsceneSwitch = gameObject()->GetComponentInParent<platform::CutsceneCameraSwitch>();
    ::TouchActions* touch = TouchActions();
    if (touch) flashLight = touch->flashBtn;
    if (flashLight) {
        // A button from the HUD brings its own image, which replaces whatever the scene set;
        // without the HUD a scene image is kept and the button's image only fills a gap.
        if (touch || !imgFlash) imgFlash = flashLight->GetComponent<platform::Image>();
        // The listener holds a Ref and tests it, so a click that comes after this controller is
        // gone does nothing.
        flashLight->onClick.AddListener([self = Ref<CamController>(this)] {
            if (self) self->SwitchFlash();
        });
    }
    // Comes after imgFlash is found, because an empty battery goes through NoBateria, which puts
    // its picture on that image.
    if (haveFlashLight()) CogeFlashLight();
    if (touch) {
        btnBatyer = touch->btnBatery;
        txtBatery = touch->baterQt;
    }
    if (btnBatyer)
        btnBatyer->onClick.AddListener([self = Ref<CamController>(this)] {
            if (self) self->OnlyIncreaseBatery();
        });
    qtBatery = StoredKeys::qtBatery.ReadInt();
    if (qtBatery > 0) Show(btnBatyer);
    // The first frame drawn shows the view the player starts with; easing toward it
    // from wherever the camera was placed would swing round in the first frames.
    if (canLook && !docking && !jumpscare) {
        transform()->SetPositionAndRotation(EyePoint(), platform::Rotation::Euler(desiredY, desiredX, 0.0f));
        if (!soloFollow && player) player->SetRotation(platform::Rotation::Euler(0.0f, desiredX, 0.0f));
    }
}

void CamController::LateUpdate() {
    using platform::Input;
    using platform::KeyCode;
    if (Input::GetKeyDown(KeyCode::F) && haveFlashLight()) SwitchFlash();
    if (Input::GetKeyDown(KeyCode::Alpha2)) OnlyIncreaseBatery();

    platform::Transform* cam = transform();
    platform::Shader::SetGlobalVector("_PlayerPos", platform::Vec4(cam->position(), 0.0f));

    const float dt = Time::deltaTime();
    // Placed ahead of the early returns below, so the battery also drains during cinematics, docks
    // and jump scares.
    if (platform::Image* gauge = imgFlash.get()) {
        // A full gauge loses 1 / waitTime per second: at the default 60 s a frame of 0.02 s takes
        // about 0.00033. Anything under 0.01 counts as empty, so the light goes out after about
        // 59.4 s. NoBateria then sets the fill back to 1, which keeps this test from firing again
        // on the next frame.
        if (linterOn && tengoBateria) gauge->fillAmount -= dt / waitTime;
        if (gauge->fillAmount < 0.01f) NoBateria();
    }

    // The director poses the camera in its Update; following the eyes after it would
    // take the shot away whenever a cinematic starts with the look still on.
    if (cutsceneSwitch && cutsceneSwitch->enabled()) return;
    if (jumpscare && target) cam->LookAt(target->position());
    // No return here: following still lets the dock or the free look below run, but with
    // soloFollow on the free look does not turn the player.
    if (soloFollow) {
        if (player) cam->SetRotation(player->rotation());
        cam->SetPosition(EyePoint());
    }
    // A jump scare wins over a dock, since both aim the camera and the scare has already done so
    // above.
    if (docking && !jumpscare) {
        cam->SetPosition(EyePoint());
        LookAtSofa(puntoMira);
        return;
    }
    if (!canLook || jumpscare) return;

    SetShake(false);
    cam->SetPosition(EyePoint());
    // The named look axes (the mouse while the look button is held, the pad's right
    // stick) read as drag pixels and turn the view as a drag of that size would.
    const platform::Vec2 look(Input::GetAxis("YoPADX"), Input::GetAxis("YoPADY"));
    if (look != platform::Vec2(0.0f)) TurnBy(look.x, look.y, dt);
    // Clamps the wanted pitch itself, not just the drawn one, so drags past the limit do not pile
    // up and have to be undone before the view moves back.
    if (docked) desiredY = Clamp(desiredY, -kDockedPitchLimit, kDockedPitchLimit);
    const platform::Quat wanted = platform::Rotation::Euler(desiredY, desiredX, 0.0f);
    // Covers 20 * dt of the remaining turn: about a third in a frame of 0.016 s, all of it from
    // 0.05 s up. The cap at 1 keeps a slow frame from overshooting.
    cam->SetRotation(platform::Rotation::Lerp(cam->rotation(), wanted, std::min(kLookFollowRate * dt, 1.0f)));
    if (!soloFollow && player) player->SetRotation(platform::Rotation::Euler(0.0f, desiredX, 0.0f));
}

platform::Camera* CamController::ViewCamera() {
    return mCamera ? mCamera.get() : GetComponent<platform::Camera>();
}

void CamController::SetFieldOfView(float degrees) {
    // Clamping would let a NaN through and an infinity would land on a limit, so both are replaced
    // by the default first.
    playerFieldOfView = std::isfinite(degrees)
                            ? Clamp(degrees, PlayerOptions::kMinFieldOfView, PlayerOptions::kMaxFieldOfView)
                            : PlayerOptions::kDefaultFieldOfView;
    if (jumpscare) return;  // AfterJump hands it back
    if (platform::Camera* camera = ViewCamera()) camera->fieldOfView = playerFieldOfView;
}

Vec3 CamController::EyePoint() const {
    return eyesPosition ? eyesPosition->position() : transform()->position();
}

// Takes the body and the eye point from the player's marker; without a marker the references
// already set are kept. The sphere's radius is set either way.
void CamController::Inicializa() {
    if (OrviPlayer* marker = OrviPlayer::Instance()) {
        player = marker->transform();
        eyesPosition = marker->mEyes;
    }
    if (mSphere) mSphere->radius = static_cast<float>(radioRuido);
}

float CamController::CheckAngle(float value) {
    // Brings the upper half of a 0 to 360 reading below zero: 350 becomes -10, while 180 stays.
    // Pitch needs this, because an upward look read as 350 would be clamped to the downward limit.
    return value > 180.0f ? value - 360.0f : value;
}

// Makes the wanted angles match where the camera points now. Call it before the look returns after
// a shot that turned the camera, or LateUpdate eases back to the old view.
void CamController::UpdateCameraToCurrentRotation() {
    const Vec3 euler = transform()->eulerAngles();
    desiredX = CheckAngle(euler.y);
    desiredY = CheckAngle(euler.x);
}

// Does not test canLook: a drag during a scripted shot still changes the wanted angles, though
// LateUpdate does not apply them until the look is back.
void CamController::DoOrbit(float delta_x, float delta_y) {
    if (draging) TurnBy(delta_x, delta_y, Time::deltaTime());
}

void CamController::TurnBy(float dx, float dy, float dt) {
    if (invertLook) dy = -dy;
    // Degrees are sensitivity times pixels times seconds: 10 * 30 * 0.02 turns the view by 6. The
    // yaw is not wrapped and may grow past 360. The pitch subtracts, so a positive dy looks up
    // unless invertLook flips it.
    const float x = desiredX + sensivityValue * dx * dt;
    const float y = Clamp(desiredY - sensivityValue * dy * dt, -kPitchLimit, kPitchLimit);
    if (std::isfinite(x) && std::isfinite(y)) {
        desiredX = x;
        desiredY = y;
        return;
    }
    if (reportedBadLook) return;
    reportedBadLook = true;
    Debug::LogWarning("CamController:: '" + objectName() +
                      "' was given a look that is not a number; it is ignored and the view stays as it was.");
}

void CamController::CamDocking(Vec3 point) {
    if (jumpscare) return;
    // The look goes off and puntoMira is set before docking turns on; from then on LateUpdate
    // holds the camera at the eye point and aims it at that point each frame.
    canLook = false;
    puntoMira = point;
    if (camPickup) camPickup->SetEnabled(false);
    docking = true;
}

void CamController::CamDockFinish() {
    // Read while the camera still faces the focus point, so free look carries on from there. It
    // runs ahead of the early return, so the angles are right whoever turns the look on later.
    UpdateCameraToCurrentRotation();
    docking = false;
    // Seen going into the hiding place: the look stays off for the entity's sequence.
    if (const GestorIA* director = GestorIA::Instance(); director && director->escondidoVisto) return;
    canLook = true;
    if (camPickup) camPickup->SetEnabled(true);
}

void CamController::LookAtPosition(platform::Transform* camera, Vec3 focalPoint) {
    // The rotation comes from the direction between camera and point, so the camera must already
    // be in place; LookAtSofa moves it to the eyes first for that reason.
    if (!camera) return;
    camera->SetRotation(
        platform::Rotation::LookRotation(focalPoint - camera->position(), platform::Vectors::up));
}

void CamController::LookAtSofa(Vec3 focalPoint) {
    canLook = false;
    transform()->SetPosition(EyePoint());
    LookAtPosition(transform(), focalPoint);
}

void CamController::PrePreJump() {
    if (mCamera) mCamera->fieldOfView = kDefaultFieldOfView;
    // While this is set, SetFieldOfView only stores its value, so an option changed during the
    // scare does not disturb the shot and is applied by AfterJump.
    jumpscare = true;
    canLook = false;
}

void CamController::PrevJump() {
    StartCoroutine(Golpeado(), "Golpeado");
}

platform::Routine CamController::Golpeado() {
    co_await platform::WaitForSeconds{0.4f};
    // Ends the stare at target so that LateUpdate stops aiming the camera. The look stays off,
    // because free look would pull the camera back to the eyes and undo the fall.
    jumpscare = false;
    canLook = false;
    KnockDown();
}

// Knocks the camera down at once, without Golpeado's 0.4 s wait, and leaves canLook as it finds
// it.
void CamController::Camarasuelo() {
    jumpscare = false;
    KnockDown();
    Debug::Log("Disable thus");
}

void CamController::KnockDown() {
    SetShake(false);
    if (ragDoll) ragDoll->isKinematic = false;  // the camera falls under physics
    SetFloorBoxes(true);
}

void CamController::AfterJump() {
    if (mCamera) mCamera->fieldOfView = playerFieldOfView;
    SetFloorBoxes(false);
    jumpscare = false;
    canLook = true;
    // Kinematic again, so physics no longer moves the camera and LateUpdate can place it at the
    // eyes.
    if (ragDoll) ragDoll->isKinematic = true;
}

void CamController::SetShake(bool on) {
    if (mShake) mShake->SetEnabled(on);
}

void CamController::SetFloorBoxes(bool on) {
    if (cub1) cub1->SetEnabled(on);
    if (cub2) cub2->SetEnabled(on);
}

// --- Flashlight ----------------------------------------------------------------

// Without a loader the flags read false and writes are dropped.
bool CamController::haveFlashLight() const {
    const LoadLevelScript* loader = Loader();
    return loader && loader->haveFlashLight;
}
bool CamController::haveFlashempty() const {
    const LoadLevelScript* loader = Loader();
    return loader && loader->haveFlashempty;
}
void CamController::SetHaveFlashLight(bool value) {
    if (LoadLevelScript* loader = Loader()) loader->haveFlashLight = value;
}
void CamController::SetHaveFlashempty(bool value) {
    if (LoadLevelScript* loader = Loader()) loader->haveFlashempty = value;
}

void CamController::SetLight(bool on) {
    // linterOn and the light object change together here; the gauge drains by linterOn, so
    // switching the object elsewhere would leave the two out of step.
    linterOn = on;
    if (flash) flash->SetActive(on);
}

void CamController::SetFlashPicture(const Ref<platform::Sprite>& picture) {
    if (imgFlash) {
        imgFlash->sprite = picture;
        // Each change of picture also refills the gauge, for the recharge offer as well as for a
        // new battery; tengoBateria, not the fill, tells the two apart.
        imgFlash->fillAmount = 1.0f;
    }
}

void CamController::ShowFlashButton() {
    Show(flashLight);
}

void CamController::SetFlashBack(bool enabled) {
    if (platform::Image* back = FlashBack()) {
        // The object is made active in both cases and only the image is switched, since an enabled
        // image on an inactive object would still not show.
        back->gameObject()->SetActive(true);
        back->SetEnabled(enabled);
    }
}

void CamController::ShowBatteryCount() {
    if (txtBatery) txtBatery->text = std::to_string(qtBatery);
}

// Serves both the pickup and Start, which calls it again in a later scene when the loader's flag
// is already set. The loader's empty flag decides the state, so a flat battery stays flat across
// scenes; without a loader it reads false and the battery counts as charged.
void CamController::CogeFlashLight() {
    SetHaveFlashLight(true);
    const bool empty = haveFlashempty();
    tengoBateria = !empty;
    if (empty)
        NoBateria();
    else
        SetFlashBack(true);
    Debug::Log(std::string("Coger Flashliught") + BoolText(haveFlashLight()) + ",y battery " +
               BoolText(haveFlashempty()));
}

void CamController::SwitchFlash() {
    Debug::Log(std::string("encendida  ") + BoolText(linterOn) + "temg batero" + BoolText(tengoBateria));
    // Without charge the button asks for the reward and never toggles the light, so linterOn
    // cannot become true here on an empty battery.
    if (!tengoBateria) {
        // The recharge offer: the rewards service grants TengoBateria() at once.
        if (InstanceADS* rewards = InstanceADS::Instance())
            rewards->PideVideoRew(InstanceADS::kRewardBattery);
        return;
    }
    SetLight(!linterOn);
    Debug::Log(std::string("encendida  ") + BoolText(linterOn));
}

// Can be called repeatedly with the same result: it writes fixed states and counts nothing. The
// empty flag goes to the loader so that the next scene starts with the recharge offer.
void CamController::NoBateria() {
    SetLight(false);
    tengoBateria = false;
    SetFlashPicture(videoLanter);  // the recharge offer, shown full
    ShowFlashButton();
    SetFlashBack(false);
    SetHaveFlashempty(true);
}

void CamController::TengoBateria() {
    ShowFlashButton();
    SetFlashBack(true);
    // A recharge leaves the light off, and the player switches it on with the button.
    SetLight(false);
    SetHaveFlashempty(false);
    tengoBateria = true;
    SetFlashPicture(lanterBatery);
}

void CamController::PickBatery() {
    Show(btnBatyer);
    ++qtBatery;
    ShowBatteryCount();
    // Written and saved on pickup, so the stored count already includes this battery when
    // UpdateInfo or a later scene's Start reads it.
    StoredKeys::qtBatery.Write(qtBatery);
    StoredKeys::Save();
}

void CamController::OnlyIncreaseBatery() {
    // Stops at zero, so the count cannot go negative and a press without spares changes nothing.
    if (qtBatery <= 0) return;
    --qtBatery;
    ShowBatteryCount();
    StoredKeys::qtBatery.Write(qtBatery);
    SetHaveFlashempty(false);
    tengoBateria = true;
    // The gauge goes to full whatever was left in it: a spare used at 0.4 gives 1, not 1.4.
    // linterOn is not touched, so a light that is on stays on through the change.
    SetFlashPicture(lanterBatery);
}

// Replaces the count in memory with the stored one, so a change to qtBatery must be written to the
// key or it is lost here.
void CamController::UpdateInfo() {
    qtBatery = StoredKeys::qtBatery.ReadInt();
    ShowBatteryCount();
}

VELMOOR_COMPONENT(CamController, platform::Behaviour) {
    type.Field("camPickup", &CamController::camPickup)
        .Field("player", &CamController::player)
        .Field("eyesPosition", &CamController::eyesPosition)
        .Field("desiredX", &CamController::desiredX)
        .Field("desiredY", &CamController::desiredY)
        .Field("radioRuido", &CamController::radioRuido)
        .Field("canLook", &CamController::canLook)
        .Field("docked", &CamController::docked)
        .Field("enabledMadMode", &CamController::enabledMadMode)
        .Field("targetFOV", &CamController::targetFOV)
        .Field("flashLight", &CamController::flashLight)
        .Field("flash", &CamController::flash)
        .Field("Linternas", &CamController::Linternas)
        .Field("imgFlash", &CamController::imgFlash)
        .Field("waitTime", &CamController::waitTime)
        .Field("btnBatyer", &CamController::btnBatyer)
        .Field("txtBatery", &CamController::txtBatery)
        .Field("mCamera", &CamController::mCamera)
        .Field("videoLanter", &CamController::videoLanter)
        .Field("lanterBatery", &CamController::lanterBatery)
        .Field("target", &CamController::target)
        .Field("cub1", &CamController::cub1)
        .Field("cub2", &CamController::cub2)
        .Field("soloFollow", &CamController::soloFollow)
        .Field("characterBody", &CamController::characterBody)
        .Operation("Inicializa", &CamController::Inicializa)
        .Operation("UpdateCameraToCurrentRotation", &CamController::UpdateCameraToCurrentRotation)
        .Operation("OnStartOrbit", &CamController::OnStartOrbit)
        .Operation("OnFinishOrbit", &CamController::OnFinishOrbit)
        .Operation("ChgSensible", &CamController::ChgSensible)
        .Operation("SetFieldOfView", &CamController::SetFieldOfView)
        .Operation("CamDockFinish", &CamController::CamDockFinish)
        .Operation("PrePreJump", &CamController::PrePreJump)
        .Operation("PrevJump", &CamController::PrevJump)
        .Operation("Camarasuelo", &CamController::Camarasuelo)
        .Operation("AfterJump", &CamController::AfterJump)
        .Operation("CogeFlashLight", &CamController::CogeFlashLight)
        .Operation("SwitchFlash", &CamController::SwitchFlash)
        .Operation("NoBateria", &CamController::NoBateria)
        .Operation("TengoBateria", &CamController::TengoBateria)
        .Operation("PickBatery", &CamController::PickBatery)
        .Operation("OnlyIncreaseBatery", &CamController::OnlyIncreaseBatery)
        .Operation("UpdateInfo", &CamController::UpdateInfo);
}

}  // namespace orvane
