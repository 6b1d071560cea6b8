/*
 * Builds the level the interaction tests share and the helpers that place things in it. The
 * constructor loads the project, installs the engine's systems in headless mode, lays the floor
 * and creates the player rig, in that order, then copies the rig's pointers for the tests. Objects
 * begin asleep in Thing(), and Item() and Dock() set up their component before waking it, so
 * start-up code sees finished settings. Distances are measured along +z from the fixed eye point.
 */
#include "InteractionWorld.h"

#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "platform/app/Runner.h"
#include "platform/audio/Audio.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SystemRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"

namespace velmoor_test {

using namespace platform;

InteractionWorld::InteractionWorld() {
    Runner::LoadProject();  // the layer names
    RunOptions headless;
    headless.headless = true;
    SystemRegistry::InstallAll(*engine, headless);
    record = Audio::Current()->recording();

    GameObject* floor = GameObject::Create("Floor");
    // One metre thick and centred at -0.5, so its top lies at y = 0, the height given for the
    // player's feet.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {40, 1, 40};

    PlayerRig::Options options;
    options.feet = {0, 0, -2};
    // Keeps the rig from moving the camera, which is placed at the eye point below.
    options.cameraFollows = false;
    options.interaction = true;
    rig = std::make_unique<PlayerRig>(options);
    player = rig->player;
    control = rig->control;
    cam = rig->cam;
    core = rig->core;
    inventory = rig->inventory;
    manager = rig->manager;
    rig->camera->transform()->SetPosition(kEye);
    nearPlane = rig->camera->GetComponent<Camera>()->nearClipPlane;
    pickupAnchor = manager->interactionObjectPickupLocation.get();
    inventoryAnchor = manager->interactionInventoryLocation.get();
    Frames(2);
    // Drops what was recorded during start-up, so the counts in a test begin at zero.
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
        // The points are assigned before the dock wakes, since it reports missing ones at that
        // moment. `configure` runs after them and can replace them.
        dock.myDockTransform = dockPoint;
        dock.myFocusTransform = focus;
        if (configure) configure(dock);
    });
}

GameObject* InteractionWorld::Wall(float distance, int layer) {
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(layer);
    // Half the 0.1 m thickness is added so that the near face, not the centre, lies at `distance`.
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
