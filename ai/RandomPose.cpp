/*
 * Writes a randomly chosen id to an animator parameter when a sub-state machine is entered, so its
 * transitions can branch on it.
 */
#include "ai/RandomPose.h"

#include "platform/anim/Animator.h"
#include "platform/core/Random.h"

void RandomPose::OnStateMachineEnter(platform::Animator& animator, std::string_view) {
    const int count = static_cast<int>(m_stateIDArray.size());
    // An empty list writes 0 without drawing an index.
    animator.SetInteger(
        m_parameterName,
        count == 0 ? 0 : m_stateIDArray[static_cast<size_t>(platform::Random::Range(0, count))]);
}

VELMOOR_STATE_BEHAVIOUR(RandomPose, platform::StateMachineBehaviour) {
    type.Field("m_parameterName", &RandomPose::m_parameterName)
        .Field("m_stateIDArray", &RandomPose::m_stateIDArray);
}
