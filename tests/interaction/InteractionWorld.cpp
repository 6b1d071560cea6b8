#include "InteractionWorld.h"

#include "input/InputManager.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "platform/app/Runner.h"
#include "platform/audio/Audio.h"
#include "platform/core/Input.h"
#include "platform/core/Layers.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SystemRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"

namespace velmoor_test {

using namespace platform;

InteractionWorld::InteractionWorld() {
    Runner::LoadProject();  // the layer names
    RunOptions headless;
    headless.headless = true;
    SystemRegistry::InstallAll(*engine, headless);
    record = Audio::Current()->recording();
    SceneFile::InstantiateTemplate("InputManager", nullptr, nullptr, nullptr);

    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {40, 1, 40};

    player = GameObject::Create("Player");
    player->SetTag("Player");
    player->SetLayer(orvane::InteractionManagerScript::kPlayerVisibleLayer);
    player->SetActive(false);
    auto* body = player->AddComponent<CharacterController>();
    body->height = 1.8f;
    body->radius = 0.35f;
    Transform* eyes = GameObject::Create("Eyes", player->transform())->transform();
    eyes->SetLocalPosition({0, 0.7f, 0});
    control = player->AddComponent<orvane::ControlPlayer>();
    control->misOjos = eyes;
    control->misPies = GameObject::Create("Feet", player->transform())->transform();
    control->IgnoreMe = 1 << orvane::InteractionManagerScript::kPlayerVisibleLayer;
    control->playerFrozen = false;
    auto* marker = player->AddComponent<orvane::OrviPlayer>();
    marker->mEyes = eyes;
    player->transform()->SetPosition({0, 0.9f + body->skinWidth, -2});
    player->SetActive(true);

    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetActive(false);
    camera->AddComponent<Camera>()->nearClipPlane = kNearPlane;
    cam = camera->AddComponent<orvane::CamController>();
    // Pickup, toss, examine and inventory anchors. The hand sits low and right, off
    // the line of sight, as in the levels.
    const Vec3 anchors[] = {{0.3f, -0.35f, 0.6f}, {0, 0, 0.4f}, {0, 0, 0.5f}, {0, -1, 0}};
    const char* names[] = {"Pickup", "Toss", "Examine", "Inventory"};
    for (int i = 0; i < 4; ++i)
        GameObject::Create(names[i], camera->transform())->transform()->SetLocalPosition(anchors[i]);
    camera->SetActive(true);
    camera->transform()->SetPosition(kEye);
    pickupAnchor = camera->transform()->GetChild(0);
    inventoryAnchor = camera->transform()->GetChild(3);

    core = GameObject::Create("InteractionCore");
    core->SetActive(false);
    inventory = core->AddComponent<orvane::InventoryManagerScript>();
    manager = core->AddComponent<orvane::InteractionManagerScript>();
    manager->interactionLayerMask = LayerMask::GetMask({"Default", "PickupObjects"});
    manager->putbackLayerMask = LayerMask::GetMask({"PutBackObjects"});
    core->SetActive(true);
    manager->initialize();
    Frames(2);
    record->Clear();
}

void InteractionWorld::Aim(const Vec3& at) {
    cam->transform()->LookAt(at);
}

void InteractionWorld::Press(const char* button) {
    engine->input().SetButton(button, true);
    Frames(1);
    engine->input().SetButton(button, false);
    Frames(1);
}

GameObject* InteractionWorld::Thing(const std::string& name, float distance, float size) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    go->transform()->SetPosition(kEye + Vec3(0, 0, distance));
    go->AddComponent<BoxCollider>()->size = Vec3(size);
    go->AddComponent<Rigidbody>()->isKinematic = true;
    return go;
}

orvane::InteractableInventoryItemScript* InteractionWorld::Item(const std::string& name, float distance,
                                                                orvane::eInventoryItems type,
                                                                bool stackable) {
    return Make<orvane::InteractableInventoryItemScript>(name, distance, [&](auto& item) {
        item.inventoryItemType = type;
        item.stackable = stackable;
        item.esKinematic = true;
    });
}

orvane::InteractableDockScript* InteractionWorld::Dock(
    const std::string& name, float distance,
    const std::function<void(orvane::InteractableDockScript&)>& configure) {
    GameObject* seat = Thing(name, distance, 0.6f);
    Transform* dockPoint = GameObject::Create("DockPoint", seat->transform())->transform();
    dockPoint->SetLocalPosition({0, -0.5f, 0});
    Transform* focus = GameObject::Create("Focus", seat->transform())->transform();
    focus->SetLocalPosition({0, 0, 3});
    return Wake<orvane::InteractableDockScript>(seat, [&](orvane::InteractableDockScript& dock) {
        dock.myDockTransform = dockPoint;
        dock.myFocusTransform = focus;
        if (configure) configure(dock);
    });
}

GameObject* InteractionWorld::Wall(float distance, int layer) {
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(layer);
    wall->transform()->SetPosition(kEye + Vec3(0, 0, distance + 0.05f));
    wall->AddComponent<BoxCollider>()->size = {4, 4, 0.1f};
    return wall;
}

void InteractionWorld::Store(orvane::InteractableInventoryItemScript* item) {
    manager->putObjectIntoInventory(item);
}

int InteractionWorld::Plays(const char* group) const {
    return record->Count(AudioEvent::Kind::Play, group);
}

}  // namespace velmoor_test
