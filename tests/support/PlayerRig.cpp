/*
 * Builds the player's parts from templates under an inactive staging object, sets their fields
 * while they sleep, then wakes them by moving them to the scene root. The constructor does this
 * for the whole rig and RemakeCamera() for the camera alone; both go through Build() and
 * WireCamera(). The player must be turned and placed before WireCamera() runs, because a following
 * camera takes its position from the eyes.
 */
#include "support/PlayerRig.h"

#include "input/InputManager.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/core/SceneFile.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"

#include <gtest/gtest.h>

namespace velmoor_test {

using namespace platform;

namespace {
// Built under a sleeping object, parts wake when they leave it.
GameObject* Staging() {
    GameObject* staging = GameObject::Create("Staging");
    staging->SetActive(false);
    return staging;
}
}  // namespace

GameObject* PlayerRig::Build(const char* templateName, Transform* staging) {
    GameObject* go = SceneFile::InstantiateTemplate(templateName, staging, nullptr, nullptr);
    EXPECT_NE(go, nullptr) << "the template " << templateName << " does not build";
    return go;
}

PlayerRig::PlayerRig(const Options& options) : cameraFollows_(options.cameraFollows), yaw_(options.yaw) {
    GameObject* staging = Staging();
    Transform* parts = staging->transform();
    GameObject* inputObject = Build("InputManager", parts);
    input = inputObject->GetComponent<orvane::InputManager>();
    player = Build("Player", parts);
    control = player->GetComponent<orvane::ControlPlayer>();
    body = player->GetComponent<CharacterController>();
    eyes = player->transform()->Find("Eyes");
    feet = player->transform()->Find("Feet");
    control->playerFrozen = false;  // play has begun, as the test scenes start it
    player->transform()->SetRotation(Rotation::Euler(0.0f, yaw_, 0.0f));
    PlaceFeetAt(options.feet);
    camera = Build("PlayerCamera", parts);
    cam = camera->GetComponent<orvane::CamController>();
    WireCamera();
    if (options.interaction) {
        core = Build("InteractionCore", parts);
        manager = core->GetComponent<orvane::InteractionManagerScript>();
        inventory = core->GetComponent<orvane::InventoryManagerScript>();
    }
    // The hook comes after all the wiring, so what it sets is not overwritten. Each
    // SetParent(nullptr) below then wakes one part; core is null without the interaction option
    // and is skipped.
    if (options.beforeWaking) options.beforeWaking(*this);
    // In the order the scenes list them.
    for (GameObject* part : {inputObject, player, camera, core})
        if (part) part->transform()->SetParent(nullptr);
    Destroy(staging);
    // The level core initializes the manager as soon as it has made it.
    if (manager) manager->initialize();
}

// A camera that does not follow gets only its Camera component and keeps its pose. For a following
// one, desiredX starts at the same yaw as the body and the camera.
void PlayerRig::WireCamera() {
    cam->mCamera = camera->GetComponent<Camera>();
    if (!cameraFollows_) return;
    cam->player = player->transform();
    cam->eyesPosition = eyes;
    cam->canLook = true;
    cam->desiredX = yaw_;
    camera->transform()->SetPositionAndRotation(eyes->position(), Rotation::Euler(0.0f, yaw_, 0.0f));
}

// The old pose is read before the camera is destroyed and matters only for a camera that does not
// follow; WireCamera() puts a following one back at the eyes with the rig's starting yaw. The
// members camera and cam change here, so copies taken earlier are stale.
void PlayerRig::RemakeCamera(const std::function<void(orvane::CamController&)>& beforeWaking) {
    const Vec3 at = camera->transform()->position();
    const Quat facing = camera->transform()->rotation();
    Destroy(camera);
    GameObject* staging = Staging();
    camera = Build("PlayerCamera", staging->transform());
    cam = camera->GetComponent<orvane::CamController>();
    camera->transform()->SetPositionAndRotation(at, facing);
    WireCamera();
    if (beforeWaking) beforeWaking(*cam);
    camera->transform()->SetParent(nullptr);
    Destroy(staging);
}

void PlayerRig::PlaceFeetAt(const Vec3& at) {
    // Half the height plus the skin lies between the feet and the capsule's centre, and center.y
    // is already part of the offset. With height 1.8, skin 0.08 and center.y 0.9 the object stands
    // 0.08 above the feet point.
    player->transform()->SetPosition(
        at + Vec3(0.0f, body->height * 0.5f + body->skinWidth - body->center.y, 0.0f));
}

}  // namespace velmoor_test
