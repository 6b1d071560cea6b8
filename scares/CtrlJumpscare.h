#pragma once
// The references of an entity placed in a level for a scripted chase, gathered on
// its first frame, and what every chaser's canned kill shares: the knock-down, the
// player's death and the black screen after it, putting the chaser back for a new
// attempt and its footsteps. Level content (animation events, cutscene signals,
// triggers) calls all of it. This base has no kill of its own.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"

#include <string>

namespace platform {
class GameObject;
}

namespace orvane {
class CamController;
class ControlPlayer;
}  // namespace orvane

class StateController;

class CtrlJumpscare : public platform::Behaviour {
public:
    platform::Ref<StateController> mCtroler;
    platform::Ref<orvane::CamController> gameCamera;
    platform::Ref<orvane::ControlPlayer> mCtrl;
    platform::Ref<platform::GameObject> player;

    void Start() override;
    virtual void Jumpscare1() {}
    virtual void ResetAgent() {}

protected:
    // Back where it stood on its first frame, re-armed; nothing while it is off.
    void ResetChaserTo(const platform::Vec3& position, const platform::Vec3& rotation);
    // The hit: its sound now, the camera knocked to the floor 0.4 s later.
    void KnockDown();
    // The player's own death, then black after 2.2 s and the view given back 0.8 s
    // later; what follows the black screen is the level's.
    void DieAndFadeOut();
    void Footstep(const std::string& sound);

private:
    platform::Routine FadeOutAfterDeath();
};
