#pragma once
// The player as the levels build him, from the content templates: the body
// ("Player", with its eye, head and feet points), the camera rig ("PlayerCamera",
// with its pickup, toss, examine and inventory anchors and the flashlight), the
// input manager ("InputManager") and, when asked, the interaction core
// ("InteractionCore"). What the scenes set on their instances (a free player, a
// camera that follows his eyes and turns him) is set here the same way, so the
// test worlds cannot drift from the levels.
//
// `beforeWaking` runs while the objects are built but asleep: the place for fields
// that the components read when they wake.

#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

#include <functional>

namespace platform {
class CharacterController;
class Transform;
}  // namespace platform

namespace orvane {
class CamController;
class ControlPlayer;
class InputManager;
class InteractionManagerScript;
class InventoryManagerScript;
}  // namespace orvane

namespace velmoor_test {

class PlayerRig {
public:
    struct Options {
        platform::Vec3 feet{0.0f};  // where the body stands
        float yaw = 0.0f;           // degrees
        // The camera at the player's eyes, turning him as the levels have it; else it
        // stays where it is put.
        bool cameraFollows = true;
        bool interaction = false;  // with the interaction core
        std::function<void(PlayerRig&)> beforeWaking;
    };

    explicit PlayerRig(const Options& options);

    // A new camera rig in place of the current one, woken after `beforeWaking` ran.
    void RemakeCamera(const std::function<void(orvane::CamController&)>& beforeWaking);
    // Stands the body with its feet at `feet`.
    void PlaceFeetAt(const platform::Vec3& feet);

    platform::GameObject* player = nullptr;
    orvane::ControlPlayer* control = nullptr;
    platform::CharacterController* body = nullptr;
    platform::Transform* eyes = nullptr;
    platform::Transform* feet = nullptr;
    platform::GameObject* camera = nullptr;
    orvane::CamController* cam = nullptr;
    orvane::InputManager* input = nullptr;
    platform::GameObject* core = nullptr;
    orvane::InteractionManagerScript* manager = nullptr;
    orvane::InventoryManagerScript* inventory = nullptr;

private:
    platform::GameObject* Build(const char* templateName, platform::Transform* staging);
    void WireCamera();

    bool cameraFollows_ = true;
    float yaw_ = 0.0f;
};

}  // namespace velmoor_test
