// Animation controllers through the frame loop: transitions, exit times and blends
// as a table of cases, events, triggers, any-state transitions, state behaviours,
// playing by name, parameters and the look-at.
#include "AnimFixture.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// Points at the running fixture's `calls` and owns nothing. Components and state behaviours are
// created by the engine from registered types, so they share this pointer instead of being handed
// the vector.
std::vector<std::string>* journal = nullptr;

// Drops the line when no fixture is listening, so a hook that runs after the fixture has cleared
// the pointer does not write to a vector that is gone.
void Note(const std::string& line) {
    if (journal) journal->push_back(line);
}

// Receives animation events and notes them with the game time.
class AnimProbe : public Behaviour {
public:
    void Ping() { Note("Ping@" + std::to_string(Time::time())); }
    void Count(int n) { Note("Count(" + std::to_string(n) + ")@" + std::to_string(Time::time())); }
    // An operation for events to call, which has nothing to do with the fixture's Step that runs
    // frames.
    void Step() { Note("Step@" + std::to_string(Time::time())); }
    // Changes state from inside an event call, while the Animator is still working through that
    // frame's events. The note is written before Play, so it comes ahead of anything Play itself
    // may cause to be noted.
    void Jump(std::string state) {
        Note("Jump");
        GetComponent<Animator>()->Play(state);
    }
};

// Notes every hook it hears, under its label.
class HookRecorder : public StateMachineBehaviour {
public:
    // Filled from "fields" in the controller file. It tells apart recorders that sit on a state
    // from those that sit on a machine, since all of them write to one journal.
    std::string label;
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override {
        Note(label + ":enter:" + std::string(s.name));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override {
        Note(label + ":update:" + std::string(s.name));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override {
        Note(label + ":exit:" + std::string(s.name));
    }
    // Machine hooks are given the machine's name alone, with no state info. The test relies on
    // this one running before the machine picks its entry state.
    void OnStateMachineEnter(Animator&, std::string_view m) override {
        Note(label + ":machine-enter:" + std::string(m));
    }
    void OnStateMachineExit(Animator&, std::string_view m) override {
        Note(label + ":machine-exit:" + std::string(m));
    }
};

// Sets an int parameter on entering its machine, as a random pose picker does, then
// counts up: copies of one controller on two Animators count apart.
class PickPose : public StateMachineBehaviour {
public:
    std::string parameter = "pose";
    int value = 0;
    void OnStateMachineEnter(Animator& animator, std::string_view) override {
        // The value is used first and raised afterwards: starting from 2, the first entry sets the
        // parameter to 2 and the next one sets it to 3. The parameter must be an int in the
        // controller.
        animator.SetInteger(parameter, value++);
    }
};

// Turns the head halfway towards a point in every inverse-kinematics pass.
class HalfLook : public Behaviour, public IAnimatorIKHandler {
public:
    Vec3 point{0.0f};
    // Lets a test compare the number of passes with the number of frames it ran.
    int passes = 0;
    void OnAnimatorIK(Animator& animator) override {
        ++passes;
        // The first argument is the overall weight, the second the body's share, the third the
        // head's and the last the clamp. With a body share of 0 the chest stays still and the head
        // alone makes half of the turn.
        animator.SetLookAtWeight(0.5f, 0.0f, 1.0f, 0.0f, 0.0f);
        animator.SetLookAtPosition(point);
    }
};

// Animation events look up these names from their "call" value. Count and Jump take a parameter,
// which comes from the event's "arg": a number for the first, a state name for the second.
VELMOOR_COMPONENT(AnimProbe, Behaviour) {
    type.Operation("Ping", &AnimProbe::Ping)
        .Operation("Count", &AnimProbe::Count)
        .Operation("Step", &AnimProbe::Step)
        .Operation("Jump", &AnimProbe::Jump);
}
// The registered name is what a controller writes as a behaviour's "type", and each registered
// field can be set under its "fields". Renaming either breaks the JSON in the tests below.
VELMOOR_STATE_BEHAVIOUR(HookRecorder, StateMachineBehaviour) {
    type.Field("label", &HookRecorder::label);
}
VELMOOR_STATE_BEHAVIOUR(PickPose, StateMachineBehaviour) {
    type.Field("parameter", &PickPose::parameter).Field("value", &PickPose::value);
}

class AnimatorTest : public velmoor_test::AnimTest {
protected:
    AnimatorTest() { journal = &calls; }
    // Runs before `calls` and the base class parts are destroyed, so a hook called during their
    // destruction finds a null journal and Note ignores it.
    ~AnimatorTest() override { journal = nullptr; }

    // Writes anim/C.json from the members of a controller after its "type".
    Animator* Controller(const std::string& body) {
        // `body` is the list of members without the outer braces, since the opening brace, the
        // type and the closing brace are added here. Further objects on the same controller can be
        // made with Animated("C").
        File("C", R"({"type": "AnimatorController", )" + body + "}");
        return Animated("C");
    }
    std::string StateName(Animator& a) const { return std::string(a.GetCurrentStateInfo().name); }

    std::vector<std::string> calls;
};

// ---- transitions, exit times and blends -------------------------------------------

constexpr float kAny = -1000.0f;  // a value a check does not look at

// What one moment of a run must look like. An empty `next` is a check too: it requires that no
// blend is under way. Within a row the checks must be in rising order of frame, because the test
// only steps forward.
struct Check {
    int frame;  // after this many frames of 1/8 s
    const char* state;
    float normalizedTime;
    const char* next = "";  // the state being blended into
    float boxX = kAny;      // where the blended pose puts the child "Box"
};

// One row of the table: a controller, one action on its Animator and the checks that follow. An
// `actAfter` of 0 means before the first frame, and a null `act` means the controller is left to
// run by itself. A later action must not lie beyond the last check's frame, or it is never
// reached.
struct TransitionCase {
    const char* what;
    std::string controller;  // after "type"
    int actAfter;            // frames before `act` runs
    std::function<void(Animator&)> act;
    std::vector<Check> checks;
};

// Empty states A (1 s, with what a row adds and its transitions), B (2 s) and C (1 s).
std::string ABC(const std::string& parameters, const std::string& aExtra, const std::string& transitions) {
    return parameters + R"("states": [{"name": "A", "length": 1)" + aExtra + R"(, "transitions": [)" +
           transitions + R"(]}, {"name": "B", "length": 2}, {"name": "C", "length": 1}])";
}

const std::vector<TransitionCase> kTransitions = {
    {"a condition starts a blend in the frame it holds, ended by its duration",
     ABC(R"("parameters": {"go": "bool"}, )", "", R"({"to": "B", "when": "go", "duration": 0.25})"),
     0,
     [](Animator& a) { a.SetBool("go", true); },
     {{1, "A", 0.125f, "B"}, {2, "B", 0.125f}}},
    {"an exit time starts the new state where it fell within the frame",
     ABC("", "", R"({"to": "B", "exitTime": 0.7, "duration": 0})"),
     0,
     nullptr,
     {{5, "A", 0.625f}, {6, "B", 0.025f}}},
    {"an exit time below 1 on a loop waits for the next cycle when the condition comes late",
     ABC(R"("parameters": {"go": "bool"}, )", R"(, "loop": true)",
         R"({"to": "B", "when": "go", "exitTime": 0.5, "duration": 0})"),
     6,
     [](Animator& a) { a.SetBool("go", true); },
     {{11, "A", 1.375f}, {12, "B", 0.0f}}},
    {"an exit time of 1 or more holds from then on",
     ABC(R"("parameters": {"go": "bool"}, )", R"(, "loop": true)",
         R"({"to": "B", "when": "go", "exitTime": 1, "duration": 0})"),
     12,
     [](Animator& a) { a.SetBool("go", true); },
     {{12, "A", 1.5f}, {13, "B", 0.0625f}}},
    {"an exit time alone leaves a state that does not loop at its end, then blends",
     ABC("", "", R"({"to": "B", "exitTime": 1, "duration": 0.25})"),
     0,
     nullptr,
     {{7, "A", 0.875f}, {8, "A", 1.0f, "B"}, {10, "B", 0.125f}}},
    {"the first transition written that holds is taken",
     ABC(R"("parameters": {"x": "float"}, )", "", R"({"to": "B", "when": "x > 1", "duration": 0},
                                                        {"to": "C", "when": "x > 0", "duration": 0})"),
     0,
     [](Animator& a) { a.SetFloat("x", 2.0f); },
     {{1, "B", 0.0625f}}},
    {"every condition of a transition must hold",
     ABC(R"("parameters": {"n": "int", "flag": "bool"}, )", "",
         R"({"to": "B", "when": ["n == 3", "!flag"], "duration": 0})"),
     0,
     [](Animator& a) {
         a.SetInteger("n", 3);
         a.SetBool("flag", true);
     },
     {{4, "A", 0.5f}}},
    {"an int condition holds on its value",
     ABC(R"("parameters": {"n": "int", "flag": "bool"}, )", "",
         R"({"to": "B", "when": ["n == 3", "!flag"], "duration": 0})"),
     0,
     [](Animator& a) { a.SetInteger("n", 3); },
     {{1, "B", 0.0625f}}},
    {"a state's speed, its speed parameter and the animator's speed multiply",
     R"("parameters": {"s": {"type": "float", "default": 1.5}}, "states": [{"name": "A", "length": 1, "loop": true, "speed": 2, "speedParameter": "s"}])",
     0,
     [](Animator& a) { a.speed = 0.5f; },
     {{4, "A", 0.75f}}},
    {"a transition's offset starts the new state partway",
     ABC(R"("parameters": {"go": "bool"}, )", "",
         R"({"to": "B", "when": "go", "offset": 0.5, "duration": 0})"),
     0,
     [](Animator& a) { a.SetBool("go", true); },
     {{1, "B", 0.5625f}}},
    {"no transition starts while one is under way",
     R"("parameters": {"go": "bool"}, "states": [
        {"name": "A", "length": 1, "transitions": [{"to": "B", "when": "go", "duration": 1}]},
        {"name": "B", "length": 2, "transitions": [{"to": "C", "when": "go", "duration": 0}]},
        {"name": "C", "length": 1}])",
     0,
     [](Animator& a) { a.SetBool("go", true); },
     {{4, "A", 0.5f, "B"}, {8, "B", 0.5f}, {9, "C", 0.125f}}},
    {"a blend moves the pose from the old state's clip to the new one's as it goes",
     R"("parameters": {"go": "bool"}, "states": [
        {"name": "A", "clip": "anim/X0", "transitions": [{"to": "B", "when": "go", "duration": 1}]},
        {"name": "B", "clip": "anim/X4"}])",
     0,
     [](Animator& a) { a.SetBool("go", true); },
     {{1, "A", 0.125f, "B", 0.5f}, {4, "A", 0.5f, "B", 2.0f}, {8, "B", 1.0f, "", 4.0f}}},
    {"a blend of clips weighs the two nearest thresholds of its parameter",
     R"("parameters": {"Speed": "float"}, "states": [{"name": "Move", "blend": {"parameter": "Speed", "motions": [
        {"clip": "anim/X0", "threshold": 0}, {"clip": "anim/X2", "threshold": 1}, {"clip": "anim/X4", "threshold": 3}]}}])",
     0,
     [](Animator& a) { a.SetFloat("Speed", 0.5f); },
     {{1, "Move", 0.125f, "", 1.0f}}},
    {"past its last threshold a blend plays the last clip alone",
     R"("parameters": {"Speed": "float"}, "states": [{"name": "Move", "blend": {"parameter": "Speed", "motions": [
        {"clip": "anim/X0", "threshold": 0}, {"clip": "anim/X2", "threshold": 1}, {"clip": "anim/X4", "threshold": 3}]}}])",
     0,
     [](Animator& a) { a.SetFloat("Speed", 9.0f); },
     {{1, "Move", 0.125f, "", 4.0f}}},
    {"what the new state's clips leave alone returns to its first pose",
     R"("parameters": {"go": "bool"}, "states": [
        {"name": "A", "clip": "anim/X4", "transitions": [{"to": "B", "when": "go", "duration": 0}]},
        {"name": "B", "length": 1}])",
     2,
     [](Animator& a) { a.SetBool("go", true); },
     {{2, "A", 0.25f, "", 4.0f}, {3, "B", 0.125f, "", 9.0f}}},
    {"a blend into a state that leaves it alone fades it back to its first pose",
     R"("parameters": {"go": "bool"}, "states": [
        {"name": "A", "clip": "anim/X4", "transitions": [{"to": "B", "when": "go", "duration": 1}]},
        {"name": "B", "length": 1}])",
     0,
     [](Animator& a) { a.SetBool("go", true); },
     {{4, "A", 0.5f, "B", 6.5f}}},
};

// Joins the journal and the controller helper with a table row as the parameter, so each row runs
// as a test with an engine of its own.
class Transitions : public AnimatorTest, public ::testing::WithParamInterface<TransitionCase> {};

// Runs one row. The expected numbers follow from 0.125 s a frame: with an exit time of 0.7 on the
// 1 s state A, frame 6 goes from 0.625 to 0.75, leaving 0.05 s for B, which is 0.025 of its 2 s.
// On a loop with exit time 0.5 and a condition set after frame 6, at 0.75, the next chance is 1.5,
// reached in frame 12.
TEST_P(Transitions, FollowTheController) {
    const TransitionCase& row = GetParam();
    // The number in a clip's name is the x at which it holds Box. The clips are constant, so a
    // value in between comes from blending: halfway from X0 to X4 gives 2, and halfway from X4 to
    // the first pose at 9 gives 6.5. They are written before the controller that names them is
    // loaded.
    HoldClip("X0", 0.0f);
    HoldClip("X2", 2.0f);
    HoldClip("X4", 4.0f);
    Animator* a = Controller(row.controller);
    int frame = 0;
    // The loop below compares after counting a frame, so it can never match 0. An action due
    // before the first frame has to run here.
    if (row.act && row.actAfter == 0) row.act(*a);
    for (const Check& check : row.checks) {
        while (frame < check.frame) {
            Step();
            // The action comes after its frame has run and before any check of that same frame. A
            // check at `actAfter` therefore still sees the old state, as in the row that acts
            // after frame 12, finds A at 1.5 and sees B only in frame 13.
            if (++frame == row.actAfter && row.act) row.act(*a);
        }
        SCOPED_TRACE("after frame " + std::to_string(frame));
        EXPECT_EQ(StateName(*a), check.state);
        // The time counts whole cycles and is not wrapped to 0..1: a looping state of 1 s reads
        // 1.375 after 11 frames.
        EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, check.normalizedTime, 1e-4f);
        EXPECT_EQ(std::string(a->GetNextStateInfo().name), check.next);
        // An exact comparison is enough, as kAny is only ever copied here and never computed. It
        // lies far from any x that the clips or the first pose give.
        if (check.boxX != kAny) {
            EXPECT_NEAR(BoxOf(*a).x, check.boxX, 1e-4f);
        }
    }
    // A controller that loads or runs with a warning fails its row even if the states came out
    // right. The message after << is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty()) << log.Messages(LogLevel::Warning).front();
}

// Test names are made from `what`. GoogleTest needs them to be unique within the suite, so two
// rows must not have descriptions that give the same name.
INSTANTIATE_TEST_SUITE_P(Table, Transitions, ::testing::ValuesIn(kTransitions),
                         [](const auto& row) { return velmoor_test::RowName(row.param.what); });

// ---- events ------------------------------------------------------------------------

TEST_F(AnimatorTest, StateAndClipEventsFireAtTheirTimesEveryCycle) {
    // The clip brings an event of its own at time 0, while the state that plays it adds two more.
    // All three must come out merged in order of time, not grouped by where they were written.
    File("Steps",
         R"({"type": "AnimationClip", "length": 1, "loop": true, "events": [{"time": 0, "call": "Step"}]})");
    Animator* a = Controller(R"("states": [{"name": "Loop", "clip": "anim/Steps", "events": [
        {"normalizedTime": 0.5, "call": "Ping"}, {"time": 0.25, "call": "Count", "arg": 7}]}])");
    a->gameObject()->AddComponent<AnimProbe>();
    // Seventeen frames are 2.125 s: two full cycles and the start of a third. The event at 0 fires
    // again at 2 s, while Count would next be due at 2.25 s, just outside the run.
    Step(17);
    // The state starts in the first frame's update, at 0.125 s of game time.
    EXPECT_THAT(calls, ElementsAre("Step@0.125000", "Count(7)@0.250000", "Ping@0.500000", "Step@1.000000",
                                   "Count(7)@1.250000", "Ping@1.500000", "Step@2.000000"));
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldOnesCalls) {
    // Both events lie at the same moment, and the order in the file decides: Jump runs first and
    // switches to B, so the Ping that belongs to A is no longer called.
    Animator* a = Controller(R"("states": [{"name": "A", "length": 1, "loop": true, "events": [
        {"normalizedTime": 0.5, "call": "Jump", "arg": "B"}, {"normalizedTime": 0.5, "call": "Ping"}]},
        {"name": "B", "length": 1}])");
    a->gameObject()->AddComponent<AnimProbe>();
    Step(4);
    EXPECT_THAT(calls, ElementsAre("Jump"));
    EXPECT_EQ(StateName(*a), "B");
    // B was entered during the fourth frame and has not advanced yet, so it stands at its very
    // start.
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, AnEventNobodyAnswersIsReportedOnce) {
    Controller(
        R"("states": [{"name": "A", "length": 0.5, "loop": true, "events": [{"normalizedTime": 0.5, "call": "Nothing"}]}])");
    // Twelve frames are 1.5 s, or three cycles of the 0.5 s state. The event comes up at 0.25,
    // 0.75 and 1.25 s, yet the message may be logged only once.
    Step(12);
    EXPECT_EQ(log.Count("Animator:: 'Rig' has no operation 'Nothing' for an animation event."), 1);
}

// ---- triggers and any-state transitions -------------------------------------------

TEST_F(AnimatorTest, ATriggerIsUsedByOneTransitionOnly) {
    Animator* a = Controller(R"("parameters": {"t": "trigger"}, "states": [
        {"name": "A", "length": 1, "transitions": [{"to": "B", "when": "t", "duration": 0}]},
        {"name": "B", "length": 1, "transitions": [{"to": "A", "when": "t", "duration": 0}]}])");
    a->SetTrigger("t");
    Step(3);
    EXPECT_EQ(StateName(*a), "B");
    a->SetTrigger("t");
    // Both transitions have a duration of 0, so the state changes within the frame and a single
    // one is enough to be back in A.
    Step();
    EXPECT_EQ(StateName(*a), "A");
}

TEST_F(AnimatorTest, ATriggerNoTransitionTakesWaitsUntilOneDoesOrItIsReset) {
    const char* controller = R"("parameters": {"t": "trigger"}, "states": [
        {"name": "A", "length": 1, "transitions": [{"to": "B", "when": "t", "exitTime": 1, "duration": 0}]},
        {"name": "B", "length": 1}])";
    Animator* waits = Controller(controller);
    // A second object on the same controller file. Its trigger is its own: resetting it later must
    // not touch the one that waits.
    Animator* reset = Animated("C");
    waits->SetTrigger("t");
    reset->SetTrigger("t");
    // Seven frames bring A to 0.875, short of the exit time of 1. The trigger is set but no
    // transition can take it yet, so it must last until the eighth frame.
    Step(7);
    EXPECT_EQ(StateName(*waits), "A");
    // Comes one frame before the exit time is reached, the last moment at which the reset can
    // still keep this Animator in A.
    reset->ResetTrigger("t");
    Step();
    EXPECT_EQ(StateName(*waits), "B");
    EXPECT_EQ(StateName(*reset), "A");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndDoNotRestartTheirStateUnlessAllowed) {
    // Shared by both controllers, so that they differ only in canTransitionToSelf. A has a
    // transition of its own on the same trigger, which competes with the any-state one.
    const std::string states = R"("states": [
        {"name": "A", "length": 1, "transitions": [{"to": "B", "when": "hit", "duration": 0}]},
        {"name": "B", "length": 1}, {"name": "Stunned", "length": 2}])";
    File("Keep", R"({"type": "AnimatorController", "parameters": {"hit": "trigger"}, "anyState": [
        {"to": "Stunned", "when": "hit", "duration": 0}], )" +
                     states + "}");
    File("Again", R"({"type": "AnimatorController", "parameters": {"hit": "trigger"}, "anyState": [
        {"to": "Stunned", "when": "hit", "duration": 0, "canTransitionToSelf": true}], )" +
                      states + "}");
    Animator* keep = Animated("Keep");
    Animator* again = Animated("Again");
    for (Animator* a : {keep, again}) a->SetTrigger("hit");
    // The change happens in the first frame, so after four frames Stunned has run 0.5 s of its 2 s
    // and stands at 0.25.
    Step(4);
    for (Animator* a : {keep, again}) {
        EXPECT_EQ(StateName(*a), "Stunned");  // not B, which A's own transition goes to
        a->SetTrigger("hit");
    }
    Step();
    // Five frames without a restart: 0.625 s of 2 s is 0.3125. The other Animator starts Stunned
    // again in the fifth frame and has only 0.125 s of 2 s behind it, which is 0.0625.
    EXPECT_FLOAT_EQ(keep->GetCurrentStateInfo().normalizedTime, 0.3125f);   // went on
    EXPECT_FLOAT_EQ(again->GetCurrentStateInfo().normalizedTime, 0.0625f);  // started over
}

// ---- state behaviours -----------------------------------------------------------------

TEST_F(AnimatorTest, BehavioursHearTheirStatesAndMachinesInOrder) {
    // The machine Poses has no fixed first state here: its entry conditions read `pose`, which its
    // own PickPose sets on the way in. The recorder labelled "s" sits on the state Idle, and the
    // one labelled "m" on the machine, where it also hears the states inside.
    File("C",
         R"({"type": "AnimatorController", "parameters": {"pose": "int", "go": "trigger", "back": "trigger"},
        "states": [{"name": "Idle", "length": 1, "behaviours": [{"type": "HookRecorder", "fields": {"label": "s"}}],
                    "transitions": [{"to": "Poses", "when": "go", "duration": 0}]}],
        "machines": [{"name": "Poses",
            "behaviours": [{"type": "PickPose", "fields": {"value": 2}}, {"type": "HookRecorder", "fields": {"label": "m"}}],
            "entry": [{"to": "Pose1", "when": "pose == 1"}, {"to": "Pose2", "when": "pose == 2"}],
            "states": [{"name": "Pose1", "length": 1}, {"name": "Pose2", "length": 1,
                        "transitions": [{"to": "Idle", "when": "back", "duration": 0}]}]}]})");
    Animator* a = Animated("C");
    Animator* other = Animated("C");
    Step();
    // Two Animators run the same controller, so each pair appears twice, and one object finishes
    // its enter and update before the other begins.
    EXPECT_THAT(calls, ElementsAre("s:enter:Idle", "s:update:Idle", "s:enter:Idle", "s:update:Idle"));
    calls.clear();
    a->SetTrigger("go");
    Step();
    // The machine's enter hook must run before the entry conditions are read. PickPose sets `pose`
    // from 0 to 2 there, and only then does the condition for Pose2 hold. Idle's exit comes after
    // that hook, once the target is known. The last line belongs to the other Animator, which is
    // still in Idle.
    EXPECT_THAT(calls, ElementsAre("m:machine-enter:Poses", "s:exit:Idle", "m:enter:Pose2", "m:update:Pose2",
                                   "s:update:Idle"));
    // The path puts the machine's name before the state's, while `name` is the state's alone.
    EXPECT_EQ(a->GetCurrentStateInfo().path, "Poses.Pose2");
    calls.clear();
    a->SetTrigger("back");
    Step();
    // Leaving goes from the inside out: first the state, then its machine, and only then is the
    // new state entered.
    EXPECT_THAT(calls, ElementsAre("m:exit:Pose2", "m:machine-exit:Poses", "s:enter:Idle", "s:update:Idle",
                                   "s:update:Idle"));
    // Each Animator has behaviours of its own: the first one's picker has moved on.
    a->SetTrigger("go");
    other->SetTrigger("go");
    Step();
    // Both pickers started from the 2 in the file. This Animator enters Poses for the second time
    // and gets 3, the other for the first time and gets 2. A picker shared between them would have
    // given two different numbers in a row starting at 3.
    EXPECT_EQ(a->GetInteger("pose"), 3);
    EXPECT_EQ(other->GetInteger("pose"), 2);
}

// ---- playing by name and parameters ---------------------------------------------------

TEST_F(AnimatorTest, PlayGoesToAStateAtOnceAndRefusesUnknownOnes) {
    Animator* a = Controller(R"("states": [{"name": "A", "length": 1}, {"name": "B", "length": 2}])");
    EXPECT_TRUE(a->Play("B", 0.5f));
    // Checked before any frame has run: Play changes the state in the call itself and does not
    // wait for the next update.
    EXPECT_EQ(StateName(*a), "B");
    Step();
    // Starts at 0.5, and one frame adds 0.125 s of B's 2 s, which is 0.0625.
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.5625f);
    EXPECT_FALSE(a->Play("Nope"));
    EXPECT_FALSE(a->Play("Nope"));
    // A refused name leaves the current state playing, and asking twice gives one message.
    EXPECT_EQ(StateName(*a), "B");
    EXPECT_EQ(log.Count("Animator:: 'Rig' has no state 'Nope' to play."), 1);
}

TEST_F(AnimatorTest, ParametersOfOtherNamesOrTypesAreReportedOnceAndChangeNothing) {
    Animator* a =
        Controller(R"("parameters": {"Speed": "float", "Crouched": {"type": "bool", "default": true}},
        "states": [{"name": "A", "length": 1}])");
    // Nothing has set this parameter yet, so the value comes from the "default" in the controller.
    EXPECT_TRUE(a->GetBool("Crouched"));
    a->SetFloat("Speed", 2.5f);
    // A setter of the wrong type must leave the float at 2.5. It is called twice to show that the
    // mismatch is logged once.
    a->SetBool("Speed", true);
    a->SetBool("Speed", true);
    a->SetTrigger("correr");
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(log.Count("Animator:: 'Rig': the parameter 'Speed' is a float, not a bool."), 1);
    EXPECT_EQ(log.Count("Animator:: 'Rig' has no parameter 'correr'."), 1);
    // Setting an unknown name must not create the parameter.
    EXPECT_FALSE(a->HasParameter("correr"));
}

// ---- look-at ----------------------------------------------------------------------------

class LookAtTest : public AnimatorTest {
protected:
    // A figure at the origin facing +z, its head 1.6 m up under its chest.
    Animator* Figure() {
        // The only state has no clip, so nothing but the look-at turns the bones and the angles
        // can be read off directly.
        Animator* a = Controller(R"("states": [{"name": "A", "length": 1}])");
        Transform* chest = GameObject::Create("Chest", a->transform())->transform();
        chest->SetLocalPosition({0, 1.3f, 0});
        // The head's 0.3 m is relative to the chest at 1.3 m, which gives 1.6 m. Targets at that
        // height are level with the head, so looking at them needs a turn to the side and no tilt.
        GameObject::Create("Head", chest)->transform()->SetLocalPosition({0, 0.3f, 0});
        // The Animator was made before these children existed, so it is bound again once the whole
        // figure stands.
        a->Rebind();
        return a;
    }
    // The angle in degrees about the up axis from +z to the bone's forward in world space,
    // positive towards +x. For the head it includes whatever the chest has turned.
    static float Turn(const Animator& a, const char* path) {
        return Vec::SignedAngle(Vectors::forward, a.transform()->Find(path)->forward(), Vectors::up);
    }
};

TEST_F(LookAtTest, TheHeadTurnsByItsWeightWithinTheClamp) {
    // A target straight along +x is 90 degrees from the figure's forward, so a weight of 0.5 gives
    // 45. The third target lies about 90.6 degrees to the left, which a clamp of 0.5 cuts to 90;
    // the 0.05 tolerance is fine enough to tell the two apart. A clamp of 1 allows no turn at all.
    struct Row {
        float weight, clamp;
        Vec3 target;
        float headTurn;
    } rows[] = {{1.0f, 0.0f, {1, 1.6f, 0}, 90.0f},
                {0.5f, 0.0f, {1, 1.6f, 0}, 45.0f},
                {1.0f, 0.5f, {-1, 1.6f, -0.01f}, -90.0f},  // behind: at most 90 degrees
                {1.0f, 1.0f, {1, 1.6f, 0}, 0.0f},
                {0.0f, 0.0f, {1, 1.6f, 0}, 0.0f}};
    Animator* a = Figure();
    for (const Row& row : rows) {
        a->SetLookAtWeight(row.weight, 0.0f, 1.0f, 0.0f, row.clamp);
        a->SetLookAtPosition(row.target);
        // If each frame added to the last one's result, a weight of 0.5 would go from 45 to 67.5
        // and on to 78.75 degrees. Several frames are run so that this would show.
        Step(3);  // each frame starts again from the pose
        EXPECT_NEAR(Turn(*a, "Chest/Head"), row.headTurn, 0.05f) << row.weight << " " << row.clamp;
        // The body's share is 0 in every row, so the whole turn has to come from the head.
        EXPECT_NEAR(Turn(*a, "Chest"), 0.0f, 0.05f);
    }
}

TEST_F(LookAtTest, TheBodyTakesItsShareFirstAndHandlersSetTheLookInEachPass) {
    Animator* a = Figure();
    // The body's share of 0.5 turns the chest half of the 90 degrees. The head is carried along by
    // the chest and turns the rest of the way, so it still ends up facing the target.
    a->SetLookAtWeight(1.0f, 0.5f, 1.0f, 0.0f, 0.0f);
    a->SetLookAtPosition({1, 1.6f, 0});
    Step();
    EXPECT_NEAR(Turn(*a, "Chest"), 45.0f, 0.5f);
    const Transform* head = a->transform()->Find("Chest/Head");
    // Measured from where the head is after the chest has moved, since the direction to the target
    // depends on that position.
    EXPECT_NEAR(Vec::Angle(head->forward(), Vec3(1, 1.6f, 0) - head->position()), 0.0f, 0.05f);

    auto* look = a->gameObject()->AddComponent<HalfLook>();
    look->point = {1, 1.6f, 0};
    // Follows AddComponent for the same reason as in Figure: the handler was added after the
    // Animator had been bound.
    a->Rebind();
    Step(4);
    // One inverse-kinematics pass per frame, so four frames call the handler four times.
    EXPECT_EQ(look->passes, 4);
    // What the handler sets in the pass replaces the weights given from outside earlier: the
    // body's share is now 0, so the chest faces forward again, and the head makes half of the 90
    // degrees.
    EXPECT_NEAR(Turn(*a, "Chest"), 0.0f, 0.05f);
    EXPECT_NEAR(Turn(*a, "Chest/Head"), 45.0f, 0.05f);
}

}  // namespace
