#pragma once
// State-machine behaviours: game classes derived from StateMachineBehaviour that a
// controller attaches to states or sub-state machines by their registered type name,
// with values for their fields:
//   "behaviours": [{"type": "RandomPose", "fields": {"m_parameterName": "idleAnimID"}}]
// Every Animator has copies of its own. One on a state hears that state's enter,
// update and exit; one on a machine hears them for every state inside it, and
// OnStateMachineEnter when a transition enters the machine (before its entry picks
// the state, so the hook may set what the entry reads), OnStateMachineExit when the
// current state leaves it. Each type registers next to its class:
//   VELMOOR_STATE_BEHAVIOUR(RandomPose, platform::StateMachineBehaviour) {
//       type.Field("m_parameterName", &RandomPose::m_parameterName);
//   }

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

#include <memory>
#include <string_view>

namespace platform {

class Animator;
struct AnimatorStateInfo;

namespace anim_detail {
class ContentFile;
}

class StateMachineBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state);
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state);
    // `machine` is the machine's path ("Poses", "Poses.Sitting").
    virtual void OnStateMachineEnter(Animator& animator, std::string_view machine);
    virtual void OnStateMachineExit(Animator& animator, std::string_view machine);

    // Whether a registered type is a state-machine behaviour.
    static bool IsBehaviourType(const TypeInfo& type);
    // A new behaviour of a type IsBehaviourType accepts, its fields read from
    // `fields`. DataError for a field it cannot take, placed at `where`, or at the
    // field itself when `fields` is a value of `file`'s document.
    static std::unique_ptr<StateMachineBehaviour> Create(const TypeInfo& type, const Json& fields,
                                                         const std::string& where,
                                                         const anim_detail::ContentFile* file = nullptr);
};

}  // namespace platform

// Registers a state-machine behaviour type with its base; the braces that follow describe it.
#define VELMOOR_STATE_BEHAVIOUR(T, Base) VELMOOR_DETAIL_REGISTER(T, Base, Object)
