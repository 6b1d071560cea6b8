#pragma once
// Wraps an entity's animation controller: maps what the AI does to animation
// triggers, plays the entity's sounds, and receives the animation events that drive
// its jump scare.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace platform {
class Animator;
}

namespace orvane {
class ControlPlayer;
}

class JumpScare;
class StateController;

class AnimController : public platform::Behaviour {
public:
    platform::Ref<platform::Animator> animator;
    platform::Ref<StateController> miStCtrl;  // in a parent
    platform::Ref<JumpScare> mJump;
    std::vector<std::string> acciones;   // the triggers ResetAllTriggersExcept covers
    std::string patrol = "respira1";     // ambient sound every 12 s
    std::string jumpTaunt = "respira1";  // on detection
    std::string jumpKill = "respira1";   // at the kill

    void ResetAllTriggersExcept(std::string trigger);
    void NewTrigger(std::string newTrigg);
    void Parado();
    void Andar();
    void Correr();
    void Aturdida();
    void JumpSCare();
    void BreakDoor();
    void TalkRazev();
    void PlayBurn();
    void ReduceBurn();
    void AnimCrouch();
    void SimpleJump();
    void TurnFront();
    void TurnBack();
    void AnimEscala();
    void MeteNegro();
    void SueltaCam();
    void Aterriza();
    void AnimaSoundWalk();

    void Awake() override;
    void Start() override;

private:
    void PlayState(const char* state);

    platform::Ref<orvane::ControlPlayer> mPlayerCtrl;  // found on the first frame
};
