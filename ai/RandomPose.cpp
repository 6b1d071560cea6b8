#include "ai/RandomPose.h"

#include "platform/anim/Animator.h"

void RandomPose::OnStateMachineEnter(platform::Animator&, std::string_view) {}

VELMOOR_STATE_BEHAVIOUR(RandomPose, platform::StateMachineBehaviour) {
    type.Field("m_parameterName", &RandomPose::m_parameterName)
        .Field("m_stateIDArray", &RandomPose::m_stateIDArray);
}
