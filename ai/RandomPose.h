#pragma once
// On a sub-state machine of an entity's controller: entering it picks one of the
// idle variants at random.

#include "platform/anim/StateMachineBehaviour.h"

#include <cstdint>
#include <string>
#include <vector>

class RandomPose : public platform::StateMachineBehaviour {
public:
    std::string m_parameterName = "idleAnimID";
    std::vector<int32_t> m_stateIDArray{0, 1, 2, 3};

    void OnStateMachineEnter(platform::Animator& animator, std::string_view machine) override;
};
