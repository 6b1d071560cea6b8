#include "PlayerWorld.h"

#include "platform/app/Runner.h"
#include "platform/audio/Audio.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SystemRegistry.h"
#include "platform/render/Camera.h"

namespace velmoor_test {

using namespace platform;

PlayerWorld::PlayerWorld() {
    RunOptions headless;
    headless.headless = true;
    SystemRegistry::InstallAll(*engine, headless);
    record = Audio::Current()->recording();

    input = SceneFile::InstantiateTemplate("InputManager", nullptr, nullptr, nullptr)
                ->GetComponent<orvane::InputManager>();
    floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, "Madera");

    player = GameObject::Create("Player");
    player->SetTag("Player");
    player->SetLayer(kPlayerLayer);
    player->SetActive(false);  // wakes once its parts are set, as a scene would
    body = player->AddComponent<CharacterController>();
    body->height = kStandingHeight;
    body->radius = 0.35f;
    eyes = GameObject::Create("Eyes", player->transform())->transform();
    eyes->SetLocalPosition({0, 0.7f, 0});
    feet = GameObject::Create("Feet", player->transform())->transform();
    control = player->AddComponent<orvane::ControlPlayer>();
    control->misOjos = eyes;
    control->misPies = feet;
    control->IgnoreMe = 1 << kPlayerLayer;
    control->walkMadera = "walkMadera";
    control->walkCemento = "walkCemento";
    control->walkMoqueta = "walkMoqueta";
    control->walkWatter = "walkWater";
    control->enableMovementSounds = true;
    control->playerFrozen = false;
    orvane::OrviPlayer* marker = player->AddComponent<orvane::OrviPlayer>();
    marker->mEyes = eyes;
    marker->Pies = feet;
    player->transform()->SetPosition({0, kStandingHeight / 2 + body->skinWidth, 0});
    player->SetActive(true);

    MakeCamera();
    Seconds(0.5);  // settle on the floor
    record->Clear();
}

orvane::CamController* PlayerWorld::MakeCamera(const std::function<void(orvane::CamController&)>& configure) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetActive(false);
    camera->AddComponent<Camera>();
    cam = camera->AddComponent<orvane::CamController>();
    if (configure) configure(*cam);
    camera->SetActive(true);
    cam->Inicializa();
    cam->canLook = true;
    return cam;
}

GameObject* PlayerWorld::Box(const std::string& name, Vec3 center, Vec3 size, const std::string& tag,
                             bool trigger) {
    GameObject* box = GameObject::Create(name);
    box->SetTag(tag);
    box->transform()->SetPosition(center);
    BoxCollider* collider = box->AddComponent<BoxCollider>();
    collider->size = size;
    collider->isTrigger = trigger;
    return box;
}

void PlayerWorld::PlaceOnFloor(float x, float z) {
    player->transform()->SetPosition({x, body->height / 2 + body->skinWidth, z});
    Seconds(0.2);
}

void PlayerWorld::Joystick(float x, float y) {
    engine->input().SetAxis("Horizontal", x);
    engine->input().SetAxis("Vertical", y);
}

float PlayerWorld::FeetY() const {
    return player->transform()->position().y + body->center.y - body->height / 2;
}

int PlayerWorld::Plays(const char* group) const {
    return record->Count(AudioEvent::Kind::Play, group);
}

int PlayerWorld::Footsteps() const {
    return Plays("walkMadera") + Plays("walkCemento") + Plays("walkMoqueta") + Plays("walkWater");
}

}  // namespace velmoor_test
