#pragma once
// A chaser that sleeps in the level until it is woken, chases the player across a
// set route and kills him with a knock-down: its attack locks the view on its hands.

#include "scares/CtrlJumpscare.h"

namespace platform {
class Transform;
}

class CtrlJumpVeza : public CtrlJumpscare {
public:
    platform::Ref<platform::Transform> cabeza, manos;  // the entity's head and hands
    platform::Ref<platform::Transform> destinoBossPuente, posRoomGuard;
    platform::Vec3 posInicial{0.0f};   // where it stood on its first frame
    platform::Vec3 rotaInicial{0.0f};  // how it was turned then, Euler angles
    std::string walkVeza;              // its footstep sound

    void Start() override;
    void Jumpscare1() override;
    void ResetAgent() override;
    void ChaseTotal();
    void MiraManos();
    void QuitaRigid();
    void FinJump();
    void Despertar();
    void SoundPisada();

private:
    platform::Routine WakeUp();
};
