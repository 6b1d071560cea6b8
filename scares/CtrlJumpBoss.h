#pragma once
// The boss chaser: it is stood down into a cinematic state by the level, and its
// kill knocks the player down without a view of its hands. Its rag doll switches
// between animation and physics as an entity's does.

#include "scares/CtrlJumpscare.h"
#include "scares/JumpScare.h"

#include <vector>

class CtrlJumpBoss : public CtrlJumpscare {
public:
    platform::Vec3 posInicial{0.0f};                        // where it stood on its first frame
    platform::Vec3 rotaInicial{0.0f};                       // how it was turned then, Euler angles
    std::string walkVeza;                                   // its footstep sound
    std::vector<platform::Ref<platform::Joint>> children;   // joints whose anchors are restored
    std::vector<platform::Vec3> _connectedAnchor, _anchor;  // recorded when enabled
    std::vector<RagDollElement> ragdollJoints;

    void OnEnable() override;
    void Start() override;
    void Jumpscare1() override;
    void ResetAgent() override;
    void ChaseTotal();
    void MiraManos() {}
    void QuitaRigid();
    void FinJump();
    void AnulaDemon();
    void SoundPisada();
    void SetKinematic(bool newValue);
};
