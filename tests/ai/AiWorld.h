#pragma once
// An entity on a small baked navigation mesh with the real player from his
// templates. The level is a 30 x 30 m floor; tests add walls (static boxes) before
// Bake(). The entity's machine is made of assets built here, one per slot, each
// added to the asset database under "test/states/<Slot>" like content would be.

#include "ai/EnemyStats.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "platform/core/Asset.h"
#include "support/PlayerRig.h"
#include "support/TestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class NavMeshAgent;
class NavigationSystem;
}  // namespace platform

namespace velmoor_test {

class AiWorld : public EngineTest {
protected:
    AiWorld();

    platform::GameObject* Wall(const std::string& name, const platform::Vec3& centre,
                               const platform::Vec3& size);
    void Bake();

    template <class T>
    T* Asset(const std::string& path) {
        return static_cast<T*>(platform::AssetDatabase::Add(path, std::make_unique<T>()));
    }
    // `Transition{decision, to, remain}` in short.
    Transition When(Decision* decision, State* to, State* otherwise = nullptr) const;

    // The entity standing at `at` facing `yaw` degrees, its route through `route`
    // (two points at least), with the slots below; awake, not yet armed.
    StateController* Entity(const platform::Vec3& at, float yaw, const std::vector<platform::Vec3>& route);
    // The player standing with his feet at `feet`.
    void PlayerAt(const platform::Vec3& feet, float yaw = 0.0f);

    platform::NavigationSystem* nav = nullptr;
    std::unique_ptr<PlayerRig> rig;
    EnemyStats* stats = nullptr;
    State *patrol = nullptr, *chase = nullptr, *invest = nullptr, *pose = nullptr, *cinema = nullptr,
          *remain = nullptr;
    StateController* entity = nullptr;
    platform::NavMeshAgent* agent = nullptr;
};

}  // namespace velmoor_test
