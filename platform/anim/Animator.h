#pragma once
// The Animator runs an animation controller (AnimatorController.h) on its object: it
// keeps the controller's parameters, moves between its states as their transitions
// allow, calls the states' events and behaviours, and poses the objects under it
// that the states' clips animate. It is updated in the frame loop's animation stage
// (after Update and the routines, before LateUpdate) by the AnimationSystem, in
// scaled time times `speed`.
//
// Each update: a transition may start (from any state first, then from the current
// state, in the order written; none while one is under way), the states advance and
// their events are called, OnStateUpdate runs, the pose is blended and written
// (objects no playing clip moves return to the pose they had when the Animator
// first took hold of them), then OnAnimatorIK of the object's IAnimatorIKHandler
// behaviours runs and the look-at turns the head bone. A transition's triggers are
// reset as it starts, so a trigger is used up by one transition; a trigger no
// transition takes stays set. Disabling the Animator pauses it where it is.

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Animator;
class StateMachineBehaviour;
class Transform;

namespace anim_detail {
class PoseBlender;
}

struct AnimatorStateInfo {
    std::string_view name;  // the state's own name
    std::string_view path;  // with its machines: "Poses.Pose2"
    // Cycles played: whole loops plus the fraction of this one (past 1 for a state
    // that does not loop and has ended).
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one cycle at speed 1
    float speed = 1.0f;   // the state's own, with its speed parameter
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && (n == name || n == path); }
};

// A behaviour on the Animator's object that sets look-at weights and position in
// the Animator's inverse-kinematics pass, after the pose (Animator.h).
class IAnimatorIKHandler {
public:
    virtual ~IAnimatorIKHandler() = default;
    virtual void OnAnimatorIK(Animator& animator) = 0;
};

class Animator : public Behaviour {
public:
    Ref<AnimatorController> controller;
    float speed = 1.0f;  // playback speed of everything, transitions included
    // The bones the look-at turns: a path under the object, or a descendant's name.
    std::string headBone = "Head";
    std::string bodyBone = "Chest";

    Animator();
    ~Animator() override;

    // Parameters. A name the controller lacks, or one of another type, is reported
    // once as a warning and changes nothing (getters give 0 / false).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name);
    int GetInteger(std::string_view name);
    float GetFloat(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Goes to a state at once, without blending, at a normalised time (0 is its start);
    // false, with a warning, for a state the controller lacks.
    bool Play(std::string_view state);
    bool Play(std::string_view state, float normalizedTime);

    AnimatorStateInfo GetCurrentStateInfo() const;
    // The state a transition is blending into (empty name when none).
    AnimatorStateInfo GetNextStateInfo() const;
    bool IsInTransition() const { return next_.state >= 0; }

    // Look-at, applied to `headBone` (and `bodyBone` by `bodyWeight`) after the pose:
    // `weight` 0 leaves the pose alone, 1 turns them fully towards the position;
    // `clampWeight` 0 lets them turn any way, 1 not at all, 0.5 up to 90 degrees.
    // Eye bones are not turned. The values stay until changed.
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);
    void SetLookAtPosition(const Vec3& worldPosition);

    // One update of `dt` seconds of scaled time (the AnimationSystem calls it).
    void Advance(float dt);
    // Finds the objects the clips animate, the bones the look-at turns and the
    // IAnimatorIKHandler behaviours again, after the object's hierarchy or components
    // changed. Objects it found before keep the pose they return to; new ones take
    // the pose they have now.
    void Rebind();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        int state = -1;
        float time = 0.0f;   // normalised: cycles played
        bool fresh = false;  // just entered: events at `time` itself are still due
    };
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct IKHandler {
        Ref<Behaviour> behaviour;
        IAnimatorIKHandler* handler;
    };
    struct Weighted {
        int clip = -1;
        float weight = 0.0f;
    };

    bool Prepare();
    void Bind();
    ParameterValue* Value(std::string_view name, AnimatorParameterType type);
    // True the first time a name is reported (so each is reported once).
    bool FirstReport(std::string_view name);

    const AnimatorState& StateAt(int state) const;
    int Motions(const AnimatorState& s, Weighted out[2]) const;
    float Length(const AnimatorState& s) const;
    float StateSpeed(const AnimatorState& s) const;
    AnimatorStateInfo Info(const Playing& p) const;

    bool Holds(const AnimatorTransition& t) const;
    bool Allowed(const AnimatorTransition& t, bool fromAnyState) const;
    const AnimatorTransition* ReadyTransition() const;
    const AnimatorTransition* CrossedTransition(float from, float to, float& at) const;
    void StartTransition(const AnimatorTransition& t, float leftover);
    int EnterTarget(int target, bool isMachine);
    void Flow(float seconds);
    void Finish();
    void ExitMachines(int oldState, int newState);
    void AdvancePlaying(Playing& p, float seconds);

    enum class Hook { Enter, Update, Exit };
    void CallStateHooks(const Playing& p, Hook hook);
    void CallMachineHook(int machine, bool enter);
    void Pose();
    void AddToPose(const Playing& p, float weight);
    void InverseKinematics();
    void TurnTowards(Transform& bone, float share, float maxAngle) const;

    const AnimatorController* prepared_ = nullptr;
    std::vector<ParameterValue> values_;
    Playing current_, next_;
    float transitionElapsed_ = 0.0f;
    float transitionDuration_ = 0.0f;
    bool started_ = false;
    bool advancing_ = false;  // a controller swapped mid-update takes effect on the next one
    // Bumped whenever the current state is replaced from outside the update's own
    // flow (Play, or a transition started by a call), so the update stops acting on
    // the old one.
    uint32_t generation_ = 0;

    std::unique_ptr<anim_detail::PoseBlender> blender_;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
    std::vector<std::vector<StateMachineBehaviour*>> stateHooks_;    // per state: its own and its machines'
    std::vector<std::vector<StateMachineBehaviour*>> machineHooks_;  // per machine: its own
    std::vector<IKHandler> ikHandlers_;

    float lookWeight_ = 0.0f, lookBodyWeight_ = 0.0f, lookHeadWeight_ = 1.0f, lookClampWeight_ = 0.5f;
    Vec3 lookPosition_{0.0f};
    Ref<Transform> head_, body_;

    std::vector<const AnimationEvent*> reportedEvents_;
    std::vector<std::string> reportedNames_;
};

}  // namespace platform
