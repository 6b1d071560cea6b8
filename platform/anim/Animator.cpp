/*
 * Runs a controller's state machine on one object and poses the object from its clips. Advance
 * drives a frame: Prepare builds the player's data from the controller, Bind finds the animated
 * objects, Flow moves time and takes transitions, then come the Update hooks, Pose and
 * InverseKinematics. Hooks and events run game code that may call Play in the middle of this. Play
 * and a rebuild in Prepare therefore raise generation_, and code that calls out compares it with a
 * saved copy and stops if it changed.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/anim/detail/AnimationEvents.h"
#include "platform/anim/detail/PoseBlender.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {

Animator::Animator() : blender_(std::make_unique<anim_detail::PoseBlender>()) {}
Animator::~Animator() = default;

void Animator::Awake() {
    Prepare();
}

// With no system yet there is nothing to join; the system's constructor picks this player up
// later.
void Animator::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(this);
}

void Animator::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Remove(this);
}

// Rebuilds what derives from the controller when another one has been assigned, and returns
// whether one is ready. It costs little when nothing changed, so Advance and the parameter calls
// start with it. During Flow a newly assigned controller has to wait, because Flow holds
// references into the prepared one.
bool Animator::Prepare() {
    // An asset made by other means than its file may have no states at all.
    const AnimatorController* c = controller && !controller->states.empty() ? controller.get() : nullptr;
    if (c == prepared_ || advancing_) return prepared_ != nullptr;
    prepared_ = c;
    values_.clear();
    // The two hook tables point to objects kept in behaviours_, so the three are cleared together.
    behaviours_.clear();
    stateHooks_.clear();
    machineHooks_.clear();
    reportedEvents_.clear();
    current_ = next_ = Playing{};
    started_ = false;
    ++generation_;
    // The new blender has nothing bound yet, which makes the next Advance call Bind for the new
    // clips.
    blender_ = std::make_unique<anim_detail::PoseBlender>();
    if (!c) return false;

    // Values stand in the order of the controller's parameters, so one index serves both lists.
    for (const AnimatorParameter& p : c->parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    // A behaviour that can't be made from its data is logged and left out, and the others still
    // work.
    auto make = [&](const BehaviourSpec& spec, std::vector<StateMachineBehaviour*>& into) {
        try {
            behaviours_.push_back(StateMachineBehaviour::Create(*spec.type, spec.fields, spec.spot));
            into.push_back(behaviours_.back().get());
        } catch (const DataError& e) {
            Debug::LogError(std::string("Animator:: ") + e.what());
        }
    };
    machineHooks_.resize(c->machines.size());
    for (size_t m = 0; m < c->machines.size(); ++m)
        for (const BehaviourSpec& spec : c->machines[m].behaviours) make(spec, machineHooks_[m]);
    stateHooks_.resize(c->states.size());
    // A state's list holds its own behaviours first, then those of the machines around it from the
    // innermost outwards; a parent below 0 ends the walk. The machines' behaviours are shared by
    // their states, not made again.
    for (size_t s = 0; s < c->states.size(); ++s) {
        for (const BehaviourSpec& spec : c->states[s].behaviours) make(spec, stateHooks_[s]);
        for (int m = c->states[s].machine; m >= 0; m = c->machines[static_cast<size_t>(m)].parent)
            stateHooks_[s].insert(stateHooks_[s].end(), machineHooks_[static_cast<size_t>(m)].begin(),
                                  machineHooks_[static_cast<size_t>(m)].end());
    }
    // A default machine can't be resolved yet: its entry conditions are tested in the first Flow,
    // once parameters may have been set.
    if (!c->defaultIsMachine) current_.state = c->defaultTarget;
    return true;
}

// Needs a prepared controller. The clips keep the controller's order because AddToPose uses one
// index for both the controller's and the blender's clips.
void Animator::Bind() {
    std::vector<const AnimationClip*> clips;
    for (const Ref<AnimationClip>& clip : prepared_->clips) clips.push_back(clip.get());
    blender_->Bind(*transform(), clips, "Animator");
    head_ = headBone.empty() ? nullptr : anim_detail::FindUnder(*transform(), headBone);
    body_ = bodyBone.empty() ? nullptr : anim_detail::FindUnder(*transform(), bodyBone);
    blender_->AddRotationTarget(head_.get());
    blender_->AddRotationTarget(body_.get());
    // Handlers must also be Behaviours, so that disabled ones can be passed over. The list is
    // taken at binding; a component added later is called only after another Rebind.
    ikHandlers_.clear();
    for (const auto& c : gameObject()->components())
        if (auto* handler = dynamic_cast<IAnimatorIKHandler*>(c.get()))
            if (auto* behaviour = dynamic_cast<Behaviour*>(c.get()))
                ikHandlers_.push_back({behaviour, handler});
}

// With an unchanged controller Prepare does nothing, so the state and parameters survive and only
// the objects, bones and handlers are looked up again.
void Animator::Rebind() {
    if (Prepare()) Bind();
}

// Keeps a wrong name that is used every frame from filling the log. Parameters, states and the
// empty name for a missing controller share one list.
bool Animator::FirstReport(std::string_view name) {
    if (std::find(reportedNames_.begin(), reportedNames_.end(), name) != reportedNames_.end()) return false;
    reportedNames_.emplace_back(name);
    return true;
}

// Finds the slot behind the setters and getters, or null with a warning when there is no
// controller, no such name or another type. Types must match exactly: SetBool on a trigger changes
// nothing.
Animator::ParameterValue* Animator::Value(std::string_view name, AnimatorParameterType type) {
    if (!Prepare()) {
        if (FirstReport(""))
            Debug::LogWarning("Animator:: '" + objectName() +
                              "' has no controller; its parameters do nothing.");
        return nullptr;
    }
    const int p = prepared_->FindParameter(name);
    if (p >= 0 && prepared_->parameters[static_cast<size_t>(p)].type == type)
        return &values_[static_cast<size_t>(p)];
    if (FirstReport(name)) {
        if (p < 0)
            Debug::LogWarning("Animator:: '" + objectName() + "' has no parameter '" + std::string(name) +
                              "'.");
        else
            Debug::LogWarning("Animator:: '" + objectName() + "': the parameter '" + std::string(name) +
                              "' is a " +
                              AnimatorParameterTypeName(prepared_->parameters[static_cast<size_t>(p)].type) +
                              ", not a " + AnimatorParameterTypeName(type) + ".");
    }
    return nullptr;
}

// The trigger stays set until a transition or machine entry that has it as a condition is taken,
// or until ResetTrigger. One set during a cross-fade waits, since no new transition is looked for
// until the fade ends.
void Animator::SetTrigger(std::string_view name) {
    if (ParameterValue* v = Value(name, AnimatorParameterType::Trigger)) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* v = Value(name, AnimatorParameterType::Trigger)) v->b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* v = Value(name, AnimatorParameterType::Bool)) v->b = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (ParameterValue* v = Value(name, AnimatorParameterType::Int)) v->i = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (ParameterValue* v = Value(name, AnimatorParameterType::Float)) v->f = value;
}

bool Animator::GetBool(std::string_view name) {
    const ParameterValue* v = Value(name, AnimatorParameterType::Bool);
    return v && v->b;
}

int Animator::GetInteger(std::string_view name) {
    const ParameterValue* v = Value(name, AnimatorParameterType::Int);
    return v ? v->i : 0;
}

float Animator::GetFloat(std::string_view name) {
    const ParameterValue* v = Value(name, AnimatorParameterType::Float);
    return v ? v->f : 0.0f;
}

// Asks the assigned controller directly, so it neither prepares anything nor logs a warning.
bool Animator::HasParameter(std::string_view name) const {
    const AnimatorController* c = controller.get();
    return c && c->FindParameter(name) >= 0;
}

bool Animator::Play(std::string_view state) {
    return Play(state, 0.0f);
}

// Cuts to the state without a fade. The time counts cycles, so 0.5 starts halfway through. An
// unknown name returns false and leaves playback as it was.
bool Animator::Play(std::string_view state, float normalizedTime) {
    const int s = Prepare() ? prepared_->FindState(state) : -1;
    if (s < 0) {
        if (FirstReport(state))
            Debug::LogWarning("Animator:: '" + objectName() + "' has no state '" + std::string(state) +
                              "' to play.");
        return false;
    }
    // Raised before the hooks below, so that a Flow or StartTransition further up the stack stops
    // instead of overwriting the new state.
    ++generation_;
    // Before the first update current_ may already name the default state, but it was never
    // entered and so gets no Exit.
    if (started_) {
        if (next_.state >= 0) CallStateHooks(next_, Hook::Exit);
        if (current_.state >= 0) {
            CallStateHooks(current_, Hook::Exit);
            ExitMachines(current_.state, s);
        }
    }
    started_ = true;
    next_ = Playing{};
    current_ = Playing{s, normalizedTime, true};
    CallStateHooks(current_, Hook::Enter);
    return true;
}

const AnimatorState& Animator::StateAt(int state) const {
    return prepared_->states[static_cast<size_t>(state)];
}

// Fills in the clips to mix, with weights that add up to 1, and returns their number: 0 for a
// state without motion, at most 2. Blend motions must be in ascending order of threshold; a value
// beyond either end plays the end motion alone.
int Animator::Motions(const AnimatorState& s, Weighted out[2]) const {
    if (s.clip >= 0) {
        out[0] = {s.clip, 1.0f};
        return 1;
    }
    if (s.blend.empty()) return 0;
    const std::vector<BlendMotion>& b = s.blend;
    const float v = values_[static_cast<size_t>(s.blendParameter)].f;
    if (b.size() == 1 || v <= b.front().threshold) {
        out[0] = {b.front().clip, 1.0f};
        return 1;
    }
    if (v >= b.back().threshold) {
        out[0] = {b.back().clip, 1.0f};
        return 1;
    }
    // The checks above leave v between the end thresholds, so the search stops in time and the
    // divisor is above 0. With thresholds 0, 2 and 6 and v = 3, i is 1 and t is (3 - 2) / (6 - 2)
    // = 0.25: weights 0.75 and 0.25.
    size_t i = 0;
    while (b[i + 1].threshold < v) ++i;
    const float t = (v - b[i].threshold) / (b[i + 1].threshold - b[i].threshold);
    out[0] = {b[i].clip, 1.0f - t};
    out[1] = {b[i + 1].clip, t};
    return 2;
}

// Seconds of one cycle, mixed like the motions: 1 s at weight 0.75 and 0.6 s at 0.25 give 0.9 s.
// It shifts with the blend parameter. The lower bound keeps clips of no length from causing a
// division by zero in AdvancePlaying and Flow.
float Animator::Length(const AnimatorState& s) const {
    Weighted w[2];
    const int n = Motions(s, w);
    if (n == 0) return s.length;
    float length = 0.0f;
    for (int i = 0; i < n; ++i)
        length += w[i].weight * prepared_->clips[static_cast<size_t>(w[i].clip)]->length;
    return std::max(length, 1e-4f);
}

float Animator::StateSpeed(const AnimatorState& s) const {
    return s.speed * (s.speedParameter >= 0 ? values_[static_cast<size_t>(s.speedParameter)].f : 1.0f);
}

// The time given is in cycles and keeps its whole part, so 2.25 in a loop is a quarter into the
// third cycle. Without a state the result is empty.
AnimatorStateInfo Animator::Info(const Playing& p) const {
    if (!prepared_ || p.state < 0) return {};
    const AnimatorState& s = StateAt(p.state);
    return {s.name, s.path, p.time, Length(s), StateSpeed(s), s.loop};
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    return Info(current_);
}

AnimatorStateInfo Animator::GetNextStateInfo() const {
    return Info(next_);
}

// The weights stay in force until the next call; no update resets them.
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float, float clampWeight) {
    lookWeight_ = Mathf::Clamp01(weight);
    lookBodyWeight_ = Mathf::Clamp01(bodyWeight);
    lookHeadWeight_ = Mathf::Clamp01(headWeight);
    lookClampWeight_ = Mathf::Clamp01(clampWeight);
}

void Animator::SetLookAtPosition(const Vec3& worldPosition) {
    lookPosition_ = worldPosition;
}

// All conditions must hold, and a transition with none is free to go. Triggers are tested through
// the same flag as bools.
bool Animator::Holds(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = values_[static_cast<size_t>(c.parameter)];
        const bool isFloat =
            prepared_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                holds = v.b;
                break;
            case AnimatorCondition::Mode::IfNot:
                holds = !v.b;
                break;
            case AnimatorCondition::Mode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                // Whole numbers are compared here: the threshold loses its fraction, so 3.0
                // matches the integer 3.
                holds = v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorCondition::Mode::NotEqual:
                holds = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// An any-state transition is also tested while its own target plays. Unless it may go to itself it
// is refused there, or a condition that stays true would restart the state again and again. For a
// machine, playing a state inside it counts as being there.
bool Animator::Allowed(const AnimatorTransition& t, bool fromAnyState) const {
    if (!fromAnyState || t.canTransitionToSelf) return true;
    if (!t.toMachine) return t.target != current_.state;
    return !prepared_->InMachine(current_.state, t.target);
}

// Finds a transition that can go before time moves. Those from any state come first, then the
// state's own, and the first match wins. An exit time that isn't per cycle stays open once
// reached: with 0.8 in a state that doesn't loop, a trigger set at 0.9 still gets through.
const AnimatorTransition* Animator::ReadyTransition() const {
    const AnimatorState& s = StateAt(current_.state);
    auto ready = [&](const AnimatorTransition& t, bool fromAnyState) {
        if (!Allowed(t, fromAnyState)) return false;
        // Exit times of each cycle are met only as the cycle passes them (CrossedTransition).
        if (t.hasExitTime && ((s.loop && t.exitTime < 1.0f) || current_.time < t.exitTime)) return false;
        return Holds(t);
    };
    for (const AnimatorTransition& t : prepared_->anyState)
        if (ready(t, true)) return &t;
    for (const AnimatorTransition& t : s.transitions)
        if (ready(t, false)) return &t;
    return nullptr;
}

// Finds a transition whose exit time lies after `from` and up to `to`. The open start keeps a time
// on which one update ended from counting again in the next. `at` has a meaning only when a
// transition is returned, as rejected ones write to it too.
const AnimatorTransition* Animator::CrossedTransition(float from, float to, float& at) const {
    const AnimatorState& s = StateAt(current_.state);
    auto crossed = [&](const AnimatorTransition& t, bool fromAnyState) {
        if (!t.hasExitTime || !Allowed(t, fromAnyState)) return false;
        // The next passing of the exit time after `from`: with 0.25 and from = 1.9, floor(1.65) +
        // 1 = 2 gives 2.25. The maximum keeps it out of cycles before the first when the time is
        // negative.
        if (s.loop && t.exitTime < 1.0f)
            at = std::max(0.0f, std::floor(from - t.exitTime) + 1.0f) + t.exitTime;
        else
            at = t.exitTime;
        return from < at && at <= to && Holds(t);
    };
    for (const AnimatorTransition& t : prepared_->anyState)
        if (crossed(t, true)) return &t;
    for (const AnimatorTransition& t : s.transitions)
        if (crossed(t, false)) return &t;
    return nullptr;
}

// Walks down from a machine through nested ones until it reaches a state, and returns that state.
// Each machine's Enter hook runs before its entry conditions are read, so the hook can still set
// parameters that decide the way.
int Animator::EnterTarget(int target, bool isMachine) {
    while (isMachine) {
        const AnimatorMachine& m = prepared_->machines[static_cast<size_t>(target)];
        CallMachineHook(target, true);
        const AnimatorTransition* chosen = nullptr;
        for (const AnimatorTransition& e : m.entry)
            if (Holds(e)) {
                chosen = &e;
                break;
            }
        if (chosen) {
            // The chosen entry uses up its triggers, so they can't set off another transition
            // later.
            for (const AnimatorCondition& c : chosen->conditions)
                if (prepared_->parameters[static_cast<size_t>(c.parameter)].type ==
                    AnimatorParameterType::Trigger)
                    values_[static_cast<size_t>(c.parameter)].b = false;
            target = chosen->target;
            isMachine = chosen->toMachine;
        } else {
            target = m.defaultTarget;
            isMachine = m.defaultIsMachine;
        }
    }
    return target;
}

// `leftover` is the seconds of this update that belong to the new state. The triggers are cleared
// before any hook runs, so one that a hook sets again is kept for a later transition.
void Animator::StartTransition(const AnimatorTransition& t, float leftover) {
    for (const AnimatorCondition& c : t.conditions)
        if (prepared_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
    const uint32_t generation = generation_;
    const int target = EnterTarget(t.target, t.toMachine);
    // A hook called Play: the states now belong to that call, and this transition is dropped.
    if (generation != generation_) return;
    // Without a fade the old state exits before the new one enters, and next_ stays empty.
    if (t.duration <= 0.0f) {
        CallStateHooks(current_, Hook::Exit);
        if (generation != generation_) return;
        ExitMachines(current_.state, target);
        current_ = Playing{target, t.offset, true};
        CallStateHooks(current_, Hook::Enter);
        if (generation == generation_) AdvancePlaying(current_, leftover);
        return;
    }
    // In a fade the new state enters at once, while the old one stays current and exits only in
    // Finish.
    next_ = Playing{target, t.offset, true};
    transitionDuration_ = t.duration;
    transitionElapsed_ = leftover;
    CallStateHooks(next_, Hook::Enter);
    if (generation != generation_) return;
    AdvancePlaying(next_, leftover);
    // A long update can outlast the fade: 0.15 s left over with a duration of 0.1 s ends it here.
    if (generation == generation_ && transitionElapsed_ >= transitionDuration_) Finish();
}

// Ends a fade. The next state becomes current with the time it has reached, and gets no second
// Enter.
void Animator::Finish() {
    const uint32_t generation = generation_;
    CallStateHooks(current_, Hook::Exit);
    if (generation != generation_) return;
    ExitMachines(current_.state, next_.state);
    current_ = next_;
    next_ = Playing{};
}

// Calls the Exit hooks from the inside out, for the machines that don't contain the new state.
// Going from Combat/Melee to Combat/Ranged leaves Melee but not Combat.
void Animator::ExitMachines(int oldState, int newState) {
    if (oldState < 0) return;
    for (int m = StateAt(oldState).machine; m >= 0; m = prepared_->machines[static_cast<size_t>(m)].parent)
        if (newState < 0 || !prepared_->InMachine(newState, m)) CallMachineHook(m, false);
}

// Moves a state's time, which counts cycles: 0.1 s at speed 2 in a state 0.5 s long adds 0.4. The
// events it calls may call Play and so replace `p`, which is why callers check the generation
// afterwards.
void Animator::AdvancePlaying(Playing& p, float seconds) {
    const AnimatorState& s = StateAt(p.state);
    const float length = Length(s);
    const float from = p.time;
    p.time += seconds * StateSpeed(s) / length;
    const bool fresh = p.fresh;
    p.fresh = false;
    const anim_detail::EventCaller caller{"Animator", *this, generation_, reportedEvents_};
    if (!anim_detail::CallEvents(s.events, length, s.loop, from, p.time, fresh, caller)) return;
    // The clip's own events too: of the state's clip, or of its blend's heaviest motion.
    Weighted w[2];
    // Only one motion of a blend calls its events, or a walk mixed with a run would step twice. At
    // equal weights it is the first.
    const int n = Motions(s, w);
    if (n == 0) return;
    const AnimationClip& clip =
        *prepared_->clips[static_cast<size_t>(n == 2 && w[1].weight > w[0].weight ? w[1].clip : w[0].clip)];
    anim_detail::CallEvents(clip.events, clip.length, s.loop, from, p.time, fresh, caller);
}

void Animator::Advance(float dt) {
    if (!Prepare()) return;
    if (!blender_->bound()) Bind();
    // Only Flow is covered, as it is what holds references into the controller across calls to
    // game code.
    advancing_ = true;
    Flow(dt * speed);
    advancing_ = false;
    if (!isActiveAndEnabled() || current_.state < 0) return;
    const uint32_t generation = generation_;
    CallStateHooks(current_, Hook::Update);
    // If the first hook called Play, next_ no longer belongs to the fade this update worked on.
    if (next_.state >= 0 && generation == generation_) CallStateHooks(next_, Hook::Update);
    if (!isActiveAndEnabled()) return;
    // The pose goes first, because the look-at turns bones on from the rotation they have at that
    // moment.
    Pose();
    InverseKinematics();
}

// One step of the state machine: enter the default state if not started, take a transition that is
// ready, then either move both sides of a fade or move the one state and test its exit times.
void Animator::Flow(float seconds) {
    const uint32_t generation = generation_;
    auto stopped = [&] { return generation != generation_ || !isActiveAndEnabled(); };
    if (!started_) {
        started_ = true;
        current_ = Playing{EnterTarget(prepared_->defaultTarget, prepared_->defaultIsMachine), 0.0f, true};
        if (stopped()) return;
        CallStateHooks(current_, Hook::Enter);
        if (stopped()) return;
    }
    // A fade is not interrupted by other transitions; only Play cuts it short. Nothing is left
    // over here, since the full step below still moves the new state.
    if (next_.state < 0)
        if (const AnimatorTransition* t = ReadyTransition()) {
            StartTransition(*t, 0.0f);
            if (stopped()) return;
        }
    if (next_.state >= 0) {
        AdvancePlaying(current_, seconds);
        if (stopped()) return;
        AdvancePlaying(next_, seconds);
        if (stopped()) return;
        transitionElapsed_ += seconds;
        if (transitionElapsed_ >= transitionDuration_) Finish();
        return;
    }
    const float from = current_.time;
    AdvancePlaying(current_, seconds);
    if (stopped()) return;
    float at = 0.0f;
    if (const AnimatorTransition* t = CrossedTransition(from, current_.time, at)) {
        // The new state starts where the exit time fell within this update, not at its end.
        const AnimatorState& s = StateAt(current_.state);
        // With the exit time at 0.75, the state now at 0.9 and 0.5 cycles a second, (0.9 - 0.75) /
        // 0.5 = 0.3 s go to the new state. A state that stands still or runs backwards hands over
        // none.
        const float cyclesPerSecond = StateSpeed(s) / Length(s);
        StartTransition(*t, cyclesPerSecond > 0.0f ? (current_.time - at) / cyclesPerSecond : 0.0f);
    }
}

// A behaviour that throws is logged and the next one is still called, so it can't stop the
// playback. The info is taken beforehand, because a hook that calls Play overwrites the state `p`
// refers to.
void Animator::CallStateHooks(const Playing& p, Hook hook) {
    if (p.state < 0 || stateHooks_[static_cast<size_t>(p.state)].empty()) return;
    const AnimatorStateInfo info = Info(p);
    const std::vector<StateMachineBehaviour*>& hooks = stateHooks_[static_cast<size_t>(p.state)];
    for (size_t i = 0; i < hooks.size(); ++i) {
        try {
            switch (hook) {
                case Hook::Enter:
                    hooks[i]->OnStateEnter(*this, info);
                    break;
                case Hook::Update:
                    hooks[i]->OnStateUpdate(*this, info);
                    break;
                case Hook::Exit:
                    hooks[i]->OnStateExit(*this, info);
                    break;
            }
        } catch (const std::exception& e) {
            Debug::LogError("Animator:: a behaviour of the state '" + std::string(info.path) + "' of '" +
                            objectName() + "' failed: " + e.what());
        }
    }
}

// The machine's behaviours are also in the lists of the states inside it; these calls only tell
// them that the machine itself is entered or left.
void Animator::CallMachineHook(int machine, bool enter) {
    const std::string& path = prepared_->machines[static_cast<size_t>(machine)].path;
    for (StateMachineBehaviour* b : machineHooks_[static_cast<size_t>(machine)]) {
        try {
            if (enter)
                b->OnStateMachineEnter(*this, path);
            else
                b->OnStateMachineExit(*this, path);
        } catch (const std::exception& e) {
            Debug::LogError("Animator:: a behaviour of the machine '" + path + "' of '" + objectName() +
                            "' failed: " + e.what());
        }
    }
}

// A loop keeps the fraction of its time (2.25 gives 0.25) and other states are held at their end
// (1.4 gives 1). The fraction is scaled by each clip's own length, so blended clips of different
// lengths stay in step.
void Animator::AddToPose(const Playing& p, float weight) {
    const AnimatorState& s = StateAt(p.state);
    const float cycle = s.loop ? p.time - std::floor(p.time) : Mathf::Clamp01(p.time);
    Weighted w[2];
    const int n = Motions(s, w);
    for (int i = 0; i < n; ++i) {
        const auto clip = static_cast<size_t>(w[i].clip);
        blender_->Add(clip, cycle * prepared_->clips[clip]->length, weight * w[i].weight);
    }
}

// Weights the two sides of a fade so that they add up to 1: 0.1 s into a fade of 0.4 s the old
// state has 0.75 and the new one 0.25.
void Animator::Pose() {
    blender_->Begin();
    float toNext = 0.0f;
    if (next_.state >= 0)
        toNext = transitionDuration_ > 0.0f ? Mathf::Clamp01(transitionElapsed_ / transitionDuration_) : 1.0f;
    AddToPose(current_, 1.0f - toNext);
    if (next_.state >= 0) AddToPose(next_, toNext);
    blender_->Apply(true);
}

// Turns a bone's forward axis by `share` of the way to the look position, counting at most
// `maxAngle` degrees. With share 0.5, an angle of 120 and a limit of 90, t is 0.375, a turn of 45
// degrees. A target at the bone itself has no direction, and one already faced would divide by
// nearly zero, so both return early.
void Animator::TurnTowards(Transform& bone, float share, float maxAngle) const {
    const Vec3 to = lookPosition_ - bone.position();
    if (Vec::SqrMagnitude(to) < 1e-8f) return;
    const Vec3 from = bone.forward();
    const float angle = Vec::Angle(from, to);
    if (angle < 1e-3f) return;
    const float t = share * std::min(angle, maxAngle) / angle;
    // The turn is between world directions, so it is applied on the left of the bone's world
    // rotation.
    bone.SetRotation(Rotation::Slerp(Rotation::identity(), Rotation::FromToRotation(from, to), t) *
                     bone.rotation());
}

// The handlers run before the look-at, so a position or weight they set counts in the same frame.
void Animator::InverseKinematics() {
    for (size_t i = 0; i < ikHandlers_.size(); ++i) {
        Behaviour* b = ikHandlers_[i].behaviour.get();
        // The component may have been destroyed since Bind; its handler pointer is used only after
        // this check.
        if (!b || !b->isActiveAndEnabled()) continue;
        try {
            ikHandlers_[i].handler->OnAnimatorIK(*this);
        } catch (const std::exception& e) {
            Debug::LogError("Animator:: OnAnimatorIK of '" + objectName() + "' failed: " + e.what());
        }
    }
    if (lookWeight_ <= 0.0f) return;
    // A clamp weight of 0 allows the full 180 degrees, 0.5 allows 90 and 1 allows no turn.
    const float maxAngle = 180.0f * (1.0f - lookClampWeight_);
    // The body turns first: a head below it is carried along and then turns only by what remains.
    if (Transform* body = body_.get(); body && lookBodyWeight_ > 0.0f)
        TurnTowards(*body, lookWeight_ * lookBodyWeight_, maxAngle);
    if (Transform* head = head_.get(); head && lookHeadWeight_ > 0.0f)
        TurnTowards(*head, lookWeight_ * lookHeadWeight_, maxAngle);
}

// Makes the fields and operations reachable by name, as for events in clips. The cast picks the
// Play with a single argument, which is all an event can pass.
VELMOOR_COMPONENT(Animator, Behaviour) {
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("headBone", &Animator::headBone)
        .Field("bodyBone", &Animator::bodyBone)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .Operation("Play", static_cast<bool (Animator::*)(std::string_view)>(&Animator::Play))
        .Operation("Rebind", &Animator::Rebind);
}

}  // namespace platform
