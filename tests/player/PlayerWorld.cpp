/*
 * Builds a headless world for the player's tests and gives them short calls to steer him and read
 * back his state. The constructor installs the systems before it takes the audio recording, and
 * lays the floor before the rig puts a player on it. It then copies the rig's pointers into the
 * fixture, so a remade camera has to be copied again, as MakeCamera does.
 */
#include "PlayerWorld.h"

#include "platform/app/Runner.h"
#include "platform/audio/Audio.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SystemRegistry.h"

namespace velmoor_test {

using namespace platform;

PlayerWorld::PlayerWorld(const std::function<void(PlayerRig&)>& beforeWaking) {
    Runner::LoadProject();  // the layer names
    RunOptions headless;
    headless.headless = true;
    SystemRegistry::InstallAll(*engine, headless);
    record = Audio::Current()->recording();
    // Centred at y -0.5 and 1 high, the box has its top face at y 0, the height PlaceOnFloor gives
    // the feet.
    floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, "Madera");

    PlayerRig::Options options;
    options.beforeWaking = beforeWaking;
    rig = std::make_unique<PlayerRig>(options);
    input = rig->input;
    player = rig->player;
    control = rig->control;
    body = rig->body;
    eyes = rig->eyes;
    feet = rig->feet;
    cam = rig->cam;
    Seconds(0.5);  // settle on the floor
    // Drops the sounds of waking and settling, so the counts in Plays and Footsteps start from the
    // test's own actions.
    record->Clear();
}

orvane::CamController* PlayerWorld::MakeCamera(const std::function<void(orvane::CamController&)>& configure) {
    rig->RemakeCamera(configure);
    cam = rig->cam;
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
    rig->PlaceFeetAt({x, 0, z});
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
