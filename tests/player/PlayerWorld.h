#pragma once
// A small world for the player's tests: a wooden floor, the player as the levels
// build him (body, camera rig and input manager, from their templates), the
// physics and the recording audio of a headless run.

#include "input/InputManager.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"
#include "support/PlayerRig.h"
#include "support/TestSupport.h"

#include <functional>
#include <memory>
#include <string>

namespace velmoor_test {

class PlayerWorld : public EngineTest {
protected:
    static constexpr float kStandingHeight = 1.8f;
    static constexpr int kPlayerLayer = 10;

    // `beforeWaking` sets up the player's parts while they sleep (see PlayerRig).
    explicit PlayerWorld(const std::function<void(PlayerRig&)>& beforeWaking = {});

    // A static box, `size` metres, centred at `center`.
    platform::GameObject* Box(const std::string& name, platform::Vec3 center, platform::Vec3 size,
                              const std::string& tag = "Untagged", bool trigger = false);
    // A new camera rig, woken after `configure` ran (so its first frame sees what was
    // set); it becomes the controller's instance.
    orvane::CamController* MakeCamera(const std::function<void(orvane::CamController&)>& configure);
    // Puts the body with its feet on the floor at (x, z), standing still.
    void PlaceOnFloor(float x, float z);
    void Joystick(float x, float y);
    void Seconds(double seconds) { engine->RunSeconds(seconds); }
    // The bottom of the body's capsule, world y.
    float FeetY() const;
    int Plays(const char* group) const;
    int Footsteps() const;

    platform::RecordingAudioBackend* record = nullptr;
    platform::GameObject* floor = nullptr;
    std::unique_ptr<PlayerRig> rig;
    platform::GameObject* player = nullptr;
    orvane::ControlPlayer* control = nullptr;
    platform::CharacterController* body = nullptr;
    platform::Transform* eyes = nullptr;
    platform::Transform* feet = nullptr;
    orvane::CamController* cam = nullptr;
    orvane::InputManager* input = nullptr;
};

}  // namespace velmoor_test
