// Routines and invokes: waits under time scale 0, real-time waits, stop by name,
// and what happens to them when their object is deactivated or destroyed.
#include "platform/core/Events.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// The routines and Update write to the same marks list, so a test can read the order in which they
// ran within a frame.
class Runner : public Behaviour {
public:
    std::vector<std::string> marks;
    int ticks = 0;
    int pings = 0;

    // The mark carries the frame number, which lets a test check exactly when the wait ended.
    Routine Scaled(float seconds) {
        marks.push_back("begin");
        co_await WaitForSeconds{seconds};
        marks.push_back("scaled@" + std::to_string(Time::frameCount()));
    }
    Routine Real(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        marks.push_back("real@" + std::to_string(Time::frameCount()));
    }
    // Counts once as it starts and once on each later resume, so after n frames ticks is n + 1.
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine Child() {
        marks.push_back("child-begin");
        co_await NextFrame{};
        marks.push_back("child-end");
    }
    Routine Parent() {
        marks.push_back("parent-begin");
        co_await Child();
        marks.push_back("parent-end");
    }
    // Goes through three kinds of wait in turn. The last one needs Forever running beside it,
    // since that is what raises ticks.
    Routine Order() {
        marks.push_back("started");
        co_await WaitForEndOfFrame{};
        marks.push_back("end-of-frame");
        co_await WaitForFixedUpdate{};
        marks.push_back("fixed");
        co_await WaitUntil{[this] { return ticks >= 3; }};
        marks.push_back("until");
    }
    // Throws only after a wait, so the exception comes up inside a frame and not in
    // StartCoroutine.
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    Routine DeactivatesItself() {
        marks.push_back("before");
        gameObject()->SetActive(false);
        marks.push_back("after");  // runs to the next wait, then never again
        co_await NextFrame{};
        marks.push_back("never");
    }
    Routine DestroysItsObject() {
        Destroy(gameObject());
        marks.push_back("still here");  // the object goes at the end of the frame, not under our feet
        co_await NextFrame{};
        marks.push_back("never");
    }
    void Ping() { ++pings; }
    void Update() override { marks.push_back("update"); }
};

}  // namespace

// One operation is a plain method and the other returns a Routine. Calling the second by name
// starts it as a routine on the behaviour.
VELMOOR_COMPONENT(Runner, Behaviour) {
    type.Operation("Ping", &Runner::Ping).Operation("Forever", &Runner::Forever);
}

namespace {

class RoutineTest : public velmoor_test::EngineTest {
protected:
    RoutineTest() { runner = GameObject::Create("R")->AddComponent<Runner>(); }
    // Counts marks that begin with the prefix, so "scaled@" finds the mark whatever its frame
    // number. Searching backwards from position 0 can match only at the start.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& m : runner->marks)
            if (m.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    Runner* runner;
};

TEST_F(RoutineTest, ScaledWaitsHoldAtTimeScaleZeroAndRealWaitsDoNot) {
    Time::SetTimeScale(0.0f);
    runner->StartCoroutine(runner->Scaled(0.5f), "Scaled");
    runner->StartCoroutine(runner->Real(0.5f), "Real");
    Frames(60);
    EXPECT_EQ(Count("scaled@"), 0);
    ASSERT_EQ(Count("real@"), 1);
    EXPECT_THAT(runner->marks, ::testing::Contains("real@30"));  // 30 frames of 1/60 s
    Time::SetTimeScale(1.0f);
    Frames(30);
    EXPECT_EQ(Count("scaled@"), 1);
}

// Starts at frame 1. After 29 more frames 29/60 = 0.483 s have passed, which is too little; the
// next one reaches 0.5 s, at frame 31.
TEST_F(RoutineTest, AScaledWaitResumesOnTheFirstFrameItHasElapsed) {
    Frames(1);
    runner->StartCoroutine(runner->Scaled(0.5f));
    Frames(29);
    EXPECT_EQ(Count("scaled@"), 0);
    Frames(1);
    EXPECT_THAT(runner->marks, ::testing::Contains("scaled@31"));
}

// Starting the parent runs straight through into the child, up to the child's first wait. When the
// child ends, the parent goes on in the same frame. The "update" mark comes first because
// NextFrame resumes after Update.
TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParent) {
    runner->StartCoroutine(runner->Parent(), "Parent");
    EXPECT_THAT(runner->marks, ElementsAre("parent-begin", "child-begin"));
    runner->marks.clear();
    Frames(1);
    EXPECT_THAT(runner->marks, ElementsAre("update", "child-end", "parent-end"));
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

// Forever counts 1 at its start, 2 in the first frame and 3 in the second. Order begins its
// WaitUntil in the second frame's fixed step, when ticks is still 2, and passes it in the third
// frame.
TEST_F(RoutineTest, WaitsResumeInTheirPhasesOfTheFrame) {
    runner->StartCoroutine(runner->Forever(), "Forever");
    runner->StartCoroutine(runner->Order(), "Order");
    Frames(1, 0.01);  // no fixed step this frame
    EXPECT_THAT(runner->marks, ElementsAre("started", "update", "end-of-frame"));
    Frames(1, 0.01);  // 0.02 s reached: one fixed step, before Update
    EXPECT_THAT(runner->marks, ElementsAre("started", "update", "end-of-frame", "fixed", "update"));
    Frames(1, 0.01);
    EXPECT_EQ(runner->marks.back(), "until");
}

// The name belongs to the start, not to the method: the same routine runs twice here, as A and as
// B.
TEST_F(RoutineTest, StopByNameStopsOnlyThatName) {
    runner->StartCoroutine(runner->Forever(), "A");
    runner->StartCoroutine(runner->Forever(), "B");
    Frames(2);
    runner->StopCoroutine("A");
    EXPECT_EQ(runner->RunningRoutineCount(), 1);
    runner->StopAllCoroutines();
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
    const int ticks = runner->ticks;
    Frames(2);
    EXPECT_EQ(runner->ticks, ticks);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    runner->StartCoroutine(runner->Forever());
    runner->SetEnabled(false);
    Frames(3);
    // One count at the start and one for each of the three frames.
    EXPECT_EQ(runner->ticks, 4);  // still running while disabled
    runner->gameObject()->SetActive(false);
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
    runner->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(runner->ticks, 4);  // reactivation does not bring it back
}

// StartCoroutine returns once the routine reaches its wait. The object is switched on again before
// any frame runs, so the two updates show that it is active while the routine stays stopped.
TEST_F(RoutineTest, ARoutineThatDeactivatesItsObjectRunsToItsNextWaitOnly) {
    runner->StartCoroutine(runner->DeactivatesItself());
    runner->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_THAT(runner->marks, ElementsAre("before", "after", "update", "update"));
}

// Outside the frame loop Destroy acts at once, so no frame is needed. The count is asked of the
// engine because the runner has gone with its object.
TEST_F(RoutineTest, RoutinesDieWithTheirObject) {
    runner->StartCoroutine(runner->Forever());
    Destroy(runner->gameObject());
    EXPECT_EQ(engine->routines().size(), 0u);
}

// A routine step is under way when Destroy is called, so the object outlives the call to
// StartCoroutine. The marks must be read before the next frame, which removes the runner that
// holds them.
TEST_F(RoutineTest, ARoutineThatDestroysItsObjectOutsideTheFrameLoopFinishesItsStep) {
    Ref<GameObject> object = runner->gameObject();
    runner->StartCoroutine(runner->DestroysItsObject());
    ASSERT_TRUE(object);
    EXPECT_THAT(runner->marks, ElementsAre("still here"));
    Frames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(engine->routines().size(), 0u);
}

// The error names the routine, its behaviour type and its object, followed by the exception's own
// text. The exception does not leave the frame loop.
TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnError) {
    runner->StartCoroutine(runner->Throws(), "Throws");
    Frames(2);
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine 'Throws' of Runner on 'R' stopped: boom"));
}

// A routine that starts counts one tick immediately, so zero ticks shows that its body never
// began.
TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    runner->gameObject()->SetActive(false);
    runner->StartCoroutine(runner->Forever());
    EXPECT_EQ(runner->ticks, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Coroutine couldn't be started because the game object 'R' is inactive!"));
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingCallByNameUntilCancelled) {
    Frames(1);
    runner->Invoke("Ping", 0.1f);
    Frames(5);  // 0.083 s
    EXPECT_EQ(runner->pings, 0);
    Frames(1);
    EXPECT_EQ(runner->pings, 1);
    runner->InvokeRepeating("Ping", 0.0f, 0.25f);
    EXPECT_TRUE(runner->IsInvoking("Ping"));
    Frames(60);  // 1 s: calls at 0, 0.25, 0.5, 0.75, 1.0
    // One call from the single Invoke and five from the repeating one.
    EXPECT_EQ(runner->pings, 1 + 5);
    runner->CancelInvoke("Ping");
    EXPECT_FALSE(runner->IsInvoking());
    Frames(30);
    EXPECT_EQ(runner->pings, 6);
}

// The runner cannot be asked for its count after it is destroyed, so the last check looks for an
// empty error log instead.
TEST_F(RoutineTest, InvokesStopAtTimeScaleZeroAndDieWithTheBehaviour) {
    runner->InvokeRepeating("Ping", 0.0f, 0.1f);
    Frames(1);
    const int before = runner->pings;
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(runner->pings, before);
    Time::SetTimeScale(1.0f);
    Destroy(runner->gameObject());
    Frames(30);  // nothing left to call
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// Unlike routines, which deactivation ends, invokes depend on neither switch. Both are off for all
// 30 frames and the count still reaches six.
TEST_F(RoutineTest, InvokesCarryOnWhileTheBehaviourIsDisabledOrItsObjectInactive) {
    runner->InvokeRepeating("Ping", 0.0f, 0.1f);
    runner->SetEnabled(false);
    runner->gameObject()->SetActive(false);
    Frames(30);  // 0.5 s: calls at 0, 0.1 ... 0.5
    EXPECT_EQ(runner->pings, 6);
    EXPECT_TRUE(runner->IsInvoking("Ping"));
}

TEST_F(RoutineTest, ARoutineCalledByNameStartsOnItsBehaviourUnderThatName) {
    runner->Invoke("Forever", 0.0f);
    Frames(1);
    EXPECT_EQ(runner->RunningRoutineCount(), 1);
    // Starts a second routine at once, without waiting for a frame. Both now run under one name,
    // so each frame adds two ticks and a single StopCoroutine ends both.
    EventCall{runner, "Forever", {}}.Invoke();  // as a scene event calls it
    EXPECT_EQ(runner->RunningRoutineCount(), 2);
    const int ticks = runner->ticks;
    Frames(1);
    EXPECT_EQ(runner->ticks, ticks + 2);
    runner->StopCoroutine("Forever");
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

// The error comes from the Invoke call itself: no frame runs before the log is checked.
TEST_F(RoutineTest, InvokingAnUnknownOperationIsReported) {
    runner->Invoke("Pong", 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trying to Invoke method: Runner.Pong couldn't be called."));
}

}  // namespace
