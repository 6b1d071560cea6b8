// The machine's tick: actions, then every transition in order; the entry effects of
// the named slots; the late tick that parks an inactive entity in the cinema state;
// the kill.
#include "AiWorld.h"
#include "ai/ActiveStateDecision.h"
#include "ai/LookAt.h"
#include "ai/MeVeDecision.h"
#include "ai/WaitDecision.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace platform;

namespace {

// Creates the entity but does not arm it. Each test first sets its transitions and then calls
// StateDefault, so the machine starts with the table under test.
class StateMachineTest : public velmoor_test::AiWorld {
protected:
    void SetUp() override {
        Bake();
        PlayerAt({0, 0, 8});
        Entity({0, 0, 0}, 0.0f, {{0, 0, 0}, {4, 0, 0}});
        // The tests count on this decision answering true, so that a transition built with it
        // takes its first state on every tick.
        always = Asset<ActiveStateDecision>("test/decisions/Always");
        Frames(1);  // the entity's first frame
    }
    ActiveStateDecision* always = nullptr;
};

// Three ways of going nowhere are tried together: remain from a decision on the timer, remain from
// a true decision, and the current state named as the target. None may count as an entry, because
// an entry restarts the timer.
TEST_F(StateMachineTest, ARemainTransitionOrOneToTheCurrentStateKeepsTheStateAndItsTimer) {
    auto* wait = Asset<WaitDecision>("test/decisions/Wait");
    pose->transitions = {When(wait, remain), When(always, remain), When(always, pose)};
    entity->initialState = pose;
    // Far longer than the half second the test runs, so the pose cannot run out during it.
    entity->waitInPose = 100.0f;
    entity->StateDefault();
    Frames(30);
    EXPECT_EQ(entity->currentState.get(), pose);
    // 30 frames at 60 a second make 0.5 s, and the tolerance allows about one frame either way. A
    // timer restarted on each tick would read close to zero.
    EXPECT_NEAR(entity->stateTimeElapsed, 0.5f, 0.02f) << "the pose timer ran on through every transition";
}

// In one tick the state goes from patrol to cinema, then to pose, and the third transition is
// still decided. Each step leaves a trace: the head switched off, the agent stopped, and the
// distance written.
TEST_F(StateMachineTest, OfTwoChangingTransitionsTheLaterWinsAfterTheEarliersEntryAndEveryDecisionRuns) {
    auto* watched = Asset<MeVeDecision>("test/decisions/Watched");
    // No distance is negative, so the 8 found later can only have been written by the decision
    // during the tick.
    watched->distancia = -1.0f;
    patrol->transitions = {When(always, cinema), When(always, pose), When(watched, remain)};
    entity->StateDefault();
    ASSERT_EQ(entity->currentState.get(), patrol);
    ASSERT_TRUE(entity->GetComponent<LookAt>()->enabled() == false) << "patrol's entry switches the head off";
    // Patrol's entry already switched the head off. It is switched on again so that finding it off
    // afterwards points to the cinema entry.
    entity->GetComponent<LookAt>()->SetEnabled(true);
    // Exactly one tick. A second would run the transitions of pose as well.
    Frames(1);
    EXPECT_EQ(entity->currentState.get(), pose);
    EXPECT_FALSE(entity->GetComponent<LookAt>()->enabled()) << "the cinema entry ran on the way";
    EXPECT_TRUE(agent->isStopped) << "stopped by the cinema entry; the pose entry does not resume it";
    // The entity stands at the origin and the player at z = 8.
    EXPECT_NEAR(watched->distancia, 8.0f, 0.05f) << "the decision after the changes still ran";
    EXPECT_EQ(agent->speed, 5.5f) << "unwatched, it hurries";
    EXPECT_EQ(stats->walkSpeed, 5.5f) << "written on the shared stats";
}

// Patrol and pose lead to each other, so a tick that ran their transitions would change the state
// at once.
TEST_F(StateMachineTest, TheLateTickParksAnInactiveEntityInTheCinemaStateOnce) {
    patrol->transitions = {When(always, pose)};
    pose->transitions = {When(always, patrol)};
    entity->StateDefault();
    // Cleared after StateDefault, because that call is what arms the entity.
    entity->aiActive = false;
    Frames(1);
    EXPECT_EQ(entity->currentState.get(), cinema);
    EXPECT_TRUE(agent->isStopped);
    Frames(10);
    EXPECT_EQ(entity->currentState.get(), cinema) << "no transitions run while inactive";
}

// The distance is along z from the entity at the origin.
struct KillCase {
    float distance;
    bool pushedBack;
};

class KillTest : public StateMachineTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTest, TheKillStopsTheEntityAndStepsItBackOnlyWhenVeryClose) {
    const KillCase c = GetParam();
    PlayerAt({0, 0, c.distance});
    entity->StateDefault();
    // Lets the entity settle before its position is taken, so the movement measured below is that
    // of the kill alone.
    Frames(2);
    const Vec3 before = entity->transform()->position();
    // This flag only asks for the kill. The next tick carries it out and sets golpeando.
    entity->atacando = true;
    Frames(1);
    EXPECT_TRUE(entity->golpeando);
    EXPECT_FALSE(entity->aiActive);
    EXPECT_EQ(entity->currentState.get(), cinema);
    EXPECT_EQ(agent->speed, 0.0f);
    const float moved = Vec::Distance(entity->transform()->position(), before);
    EXPECT_NEAR(moved, c.pushedBack ? 0.35f : 0.0f, 0.02f);
    if (c.pushedBack) {
        EXPECT_LT(entity->transform()->position().z, before.z) << "away from the player";
    }
    Frames(30);
    EXPECT_TRUE(entity->golpeando) << "the kill runs once";
}

// The two distances lie on either side of the limit for stepping back. They do not pin the limit
// itself.
INSTANTIATE_TEST_SUITE_P(Distances, KillTest, ::testing::Values(KillCase{1.5f, true}, KillCase{2.2f, false}));

}  // namespace

namespace {

// Runs the game's own state and stats files for each kind in place of the states built by the
// tests.
class KindContentTest : public velmoor_test::AiWorld, public ::testing::WithParamInterface<const char*> {
protected:
    // Kind and slot are joined without a separator: "Smiler" and "Patrol" give
    // ai/states/SmilerPatrol.
    static State* Slot(const std::string& kind, const char* slot) {
        return AssetDatabase::Load<State>("ai/states/" + kind + slot);
    }
};

TEST_P(KindContentTest, AKindsAssetsPatrolItsRouteThenChaseAndKillAPlayerWhoShowsHimself) {
    const std::string kind = GetParam();
    Bake();
    // About 17 from the start, while the route leads the opposite way, so the patrol can be
    // watched undisturbed.
    PlayerAt({12, 0, 12});
    Entity({0, 0, 0}, 0.0f, {{0, 0, 0}, {0, 0, -6}, {-6, 0, -6}});
    // The stats and slots are replaced before the entity's first frame and before StateDefault, so
    // it starts on the kind's own assets.
    entity->enemyStats = AssetDatabase::Load<EnemyStats>("ai/stats/" + kind);
    entity->StPatrol = entity->initialState = Slot(kind, "Patrol");
    entity->StChase = Slot(kind, "Chase");
    entity->StInvest = Slot(kind, "Invest");
    entity->StPose = Slot(kind, "Pose");
    entity->StCinema = Slot(kind, "Cinema");
    entity->remainState = Slot(kind, "Remain");
    for (State* state :
         {entity->StPatrol.get(), entity->StChase.get(), entity->StPose.get(), entity->StInvest.get()})
        for (const Transition& t : state->transitions) {
            // A null would be a reference that the file left out or that did not load. Checking
            // here names the cause before the long run fails for it.
            EXPECT_NE(t.decision.get(), nullptr);
            EXPECT_NE(t.trueState.get(), nullptr);
            EXPECT_NE(t.falseState.get(), nullptr);
        }
    Frames(1);
    entity->StateDefault();
    float furthest = 0.0f;
    // Eight seconds at 60 frames each. The greatest distance is kept because the entity may be on
    // its way back when the loop ends.
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        furthest = std::max(furthest, Vec::Distance(entity->transform()->position(), {0, 0, 0}));
    }
    EXPECT_GT(furthest, 5.0f) << "walked its route";
    EXPECT_FALSE(entity->playerDetected);

    // The player steps out in front of it.
    const Vec3 self = entity->transform()->position();
    // Placed relative to where the entity is and faces now, since neither is known after the
    // patrol.
    PlayerAt(self + entity->transform()->forward() * 5.0f);
    // Gives it up to eight seconds and stops at the kill.
    for (int i = 0; i < 60 * 8 && !entity->golpeando; ++i) Frames(1);
    EXPECT_TRUE(entity->golpeando) << "caught him";
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindContentTest, ::testing::Values("Smiler", "Faceling", "PartyGoer"));

}  // namespace

namespace {

class RouteTest : public velmoor_test::AiWorld {};

// Three different calls that would arm the entity are tried on a route of one point. Each must
// refuse with one message, hence the count of 3, and the frames that follow add none.
TEST_F(RouteTest, AnEntityWithoutTwoRoutePointsIsNotArmedAndSaysWhy) {
    Bake();
    PlayerAt({0, 0, 8});
    Entity({0, 0, 0}, 0.0f, {{0, 0, 0}});
    Frames(1);
    entity->StateDefault();
    entity->SetupAI();
    entity->FinCinematica();
    Frames(2);
    EXPECT_FALSE(entity->aiActive);
    EXPECT_EQ(log.Count("StateController:: Entity needs a route of two points at least; it stays still."), 3);
}

}  // namespace
