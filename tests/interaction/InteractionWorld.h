#pragma once
// A small level for the interaction tests: a floor, the player, his camera rig, the
// input manager and the interaction core as the levels build them (from their
// templates), physics and recorded audio. The camera stands still at eye height
// looking down +z, so what lies ahead on the z axis is under the reticle; `Aim`
// turns it. The player stands 2 m behind it, out of the way.

#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "support/PlayerRig.h"
#include "support/TestSupport.h"

#include <functional>
#include <memory>
#include <string>

namespace orvane {
class InteractableDockScript;
class InteractableInventoryItemScript;
class InteractablePickupScript;
class OrvInteraccionActivar;
class CamController;
class ControlPlayer;
}  // namespace orvane

namespace velmoor_test {

class InteractionWorld : public EngineTest {
protected:
    static constexpr platform::Vec3 kEye{0.0f, 1.6f, 0.0f};

    InteractionWorld();

    // Turns the camera to look at a point.
    void Aim(const platform::Vec3& at);
    void AimAway() { Aim(kEye + platform::Vec3(0, 0, -10)); }
    // A platform button pressed in one frame and released in the next; its virtual
    // button is down during the second.
    void Press(const char* button);
    void Frame() { Frames(1); }

    // A 0.2 m box with a kinematic body, centred `distance` metres ahead of the eye,
    // not yet awake.
    platform::GameObject* Thing(const std::string& name, float distance, float size = 0.2f);
    // Adds a component to a sleeping object, lets `configure` set it up and wakes
    // the object, as a scene load would.
    template <class T>
    T* Wake(platform::GameObject* object, const std::function<void(T&)>& configure = {}) {
        T* c = object->AddComponent<T>();
        if (configure) configure(*c);
        object->SetActive(true);
        return c;
    }
    template <class T>
    T* Make(const std::string& name, float distance, const std::function<void(T&)>& configure = {}) {
        return Wake<T>(Thing(name, distance), configure);
    }
    orvane::InteractableInventoryItemScript* Item(const std::string& name, float distance,
                                                  orvane::eInventoryItems type, bool stackable = false);
    // A seat `distance` ahead with its dock point and focus point as children.
    orvane::InteractableDockScript* Dock(
        const std::string& name, float distance,
        const std::function<void(orvane::InteractableDockScript&)>& configure = {});
    // A static wall across the view `distance` ahead, on `layer`.
    platform::GameObject* Wall(float distance, int layer);

    // Puts an item straight into the hand / the inventory.
    void Hold(platform::GameObject* object) { manager->moveObjectToPlayersHand(object); }
    void Store(orvane::InteractableInventoryItemScript* item);

    const orvane::OrvHUDData& hud() const { return *manager->GetHUDData(); }
    int Plays(const char* group) const;

    platform::RecordingAudioBackend* record = nullptr;
    std::unique_ptr<PlayerRig> rig;
    float nearPlane = 0.0f;  // the look rays start this far in front of the eye
    platform::GameObject* player = nullptr;
    orvane::ControlPlayer* control = nullptr;
    orvane::CamController* cam = nullptr;
    platform::GameObject* core = nullptr;
    orvane::InventoryManagerScript* inventory = nullptr;
    orvane::InteractionManagerScript* manager = nullptr;
    platform::Transform* pickupAnchor = nullptr;
    platform::Transform* inventoryAnchor = nullptr;
};

}  // namespace velmoor_test
