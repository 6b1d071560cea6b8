#pragma once
// Animation controllers: the state machine an Animator runs, a content file under
// content/anim/ (its format: content/anim/README.md), shared by every Animator that
// uses it. It holds parameters (float, int, bool, trigger); named states, each
// playing a clip, a blend of clips along a float parameter, or nothing for a given
// length, with its speed, events and behaviours; sub-state machines, entered through
// their entry transitions, with behaviours of their own; and transitions on
// parameter conditions, with exit times and blend durations, from a state or from
// any state:
//   {"type": "AnimatorController", "parameters": {"Speed": "float", "atacar": "trigger"},
//    "states": [{"name": "Walk", "clip": "anim/humanoid/Walk",
//                "transitions": [{"to": "Attack", "when": ["atacar"], "duration": 0.1}]},
//               {"name": "Attack", "clip": "anim/humanoid/Attack",
//                "events": [{"normalizedTime": 0.4, "call": "SueltaCam"}],
//                "transitions": [{"to": "Walk", "exitTime": 1, "duration": 0.25}]}]}

#include "platform/anim/AnimationClip.h"
#include "platform/core/Asset.h"
#include "platform/core/Reflection.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace anim_detail {
class ContentFile;
}

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
// "float", "int", "bool", "trigger", for messages.
const char* AnimatorParameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// One condition of a transition on a parameter: "Speed > 0.5", "idleAnimID == 2",
// "Crouched" (a bool that is true, or a trigger that is set), "!Crouched".
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = 0;
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int target = 0;  // a state, or a machine when `toMachine`
    bool toMachine = false;
    std::vector<AnimatorCondition> conditions;  // all must hold
    // With an exit time the transition waits for the state's normalised time: below 1
    // on a looping state, for that point of each cycle; otherwise from then on.
    bool hasExitTime = false;
    float exitTime = 0.0f;
    float duration = 0.1f;  // seconds of blending from the old state into the new
    float offset = 0.0f;    // normalised time the new state starts at
    // Any-state transitions only: whether one may start its own state over.
    bool canTransitionToSelf = false;
};

// A state-machine behaviour as written: its registered type and its fields, read
// into a copy of its own for every Animator (see StateMachineBehaviour.h).
struct BehaviourSpec {
    const TypeInfo* type = nullptr;
    Json fields;
    std::string spot;  // "file:line:column" of its fields, for errors
};

struct BlendMotion {
    int clip = 0;  // in AnimatorController::clips
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::string path;  // with its machines: "Poses.Pose2"
    int machine = -1;  // the machine it is in; -1 for the top level
    // What it plays: one clip; a blend of `blend` along `blendParameter` (a float),
    // thresholds rising; or nothing at all for `length` seconds.
    int clip = -1;
    std::vector<BlendMotion> blend;
    int blendParameter = -1;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    int speedParameter = -1;  // a float that multiplies `speed`; -1 for none
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;  // tried in order
    std::vector<BehaviourSpec> behaviours;
};

struct AnimatorMachine {
    std::string name;
    std::string path;
    int parent = -1;
    std::vector<AnimatorTransition> entry;  // tried in order on entering; conditions only
    int defaultTarget = 0;                  // entered when no entry transition holds
    bool defaultIsMachine = false;
    std::vector<BehaviourSpec> behaviours;
};

class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorMachine> machines;
    std::vector<AnimatorTransition> anyState;  // tried before the current state's
    std::vector<Ref<AnimationClip>> clips;     // every clip its states play, once each
    int defaultTarget = 0;
    bool defaultIsMachine = false;

    // -1 when there is none of that name.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    // Whether `state` lies inside `machine`, at any depth.
    bool InMachine(int state, int machine) const;

    // Reads a controller file; DataError "file:line:column: ..." for a bad one,
    // including a clip it names that is missing or bad.
    static std::unique_ptr<AnimatorController> Read(const anim_detail::ContentFile& file);
};

}  // namespace platform
