// Moves along named paths: easing curves, even speed, completion, time scale,
// pause and resume, replacing a move, and the path's own space.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/Tween.h"
#include "platform/services/TweenPath.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

// Sends a rider along a named path with fixed frame times and checks where it is and how often its
// completion call has run. The fixture creates the path "Ride" and the rider, and most tests
// replace the nodes before starting a move. Time passes only through Step or Frames, so after a
// one-second move begins, three steps leave it under way and the fourth ends it. The Easing tests
// need no engine and call the curves directly.
constexpr double kFrame = 0.25;  // exact in binary, so durations end on a known frame

class TweenTest : public velmoor_test::EngineTest {
protected:
    TweenTest() {
        GameObject* p = GameObject::Create("Route");
        path = p->AddComponent<TweenPath>();
        path->pathName = "Ride";
        path->nodes = {{0, 0, 0}, {4, 0, 0}};
        rider = GameObject::Create("Rider");
    }
    void Step(int n = 1) { Frames(n, kFrame); }
    Vec3 at() const { return rider->transform()->position(); }

    TweenPath* path;
    GameObject* rider;
    int completed = 0;
};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by value, which needs the values to run without gaps and spring to stay last;
    // a curve added after it would not be tested.
    for (int i = 0; i <= static_cast<int>(EaseType::spring); ++i) {
        const auto e = static_cast<EaseType>(i);
        EXPECT_NEAR(Ease(e, 0.0f), 0.0f, 1e-5f) << i;
        EXPECT_NEAR(Ease(e, 1.0f), 1.0f, 1e-5f) << i;
    }
}

TEST(Easing, KnownMidpoints) {
    struct Row {
        EaseType e;
        float t, expected;
    };
    // Values that can be worked out by hand: easeInQuad at 0.5 is 0.5 * 0.5 = 0.25, easeOutSine at
    // a third is the sine of 30 degrees, 0.5, and easeOutBounce first touches 1 at 1 / 2.75.
    for (const Row& r :
         {Row{EaseType::linear, 0.3f, 0.3f}, Row{EaseType::easeInQuad, 0.5f, 0.25f},
          Row{EaseType::easeOutQuad, 0.5f, 0.75f}, Row{EaseType::easeInOutCubic, 0.5f, 0.5f},
          Row{EaseType::easeInCubic, 0.5f, 0.125f}, Row{EaseType::easeOutSine, 1.0f / 3.0f, 0.5f},
          Row{EaseType::easeOutBounce, 1.0f / 2.75f, 1.0f}})
        EXPECT_NEAR(Ease(r.e, r.t), r.expected, 1e-4f) << static_cast<int>(r.e);
    EXPECT_GT(Ease(EaseType::easeOutBack, 0.8f), 1.0f);  // overshoots before settling
    // The In form dips below zero at the start, so users of Ease must not assume results between 0
    // and 1.
    EXPECT_LT(Ease(EaseType::easeInBack, 0.2f), 0.0f);
}

TEST_F(TweenTest, MovesFromWhereItIsThroughTheNodesAndCallsBackOnArrival) {
    // Starts 4 m away from the first node, so the route has to begin at the rider's own position.
    rider->transform()->SetPosition({0, 0, -4});
    path->nodes = {{0, 0, 0}, {4, 0, 0}};
    ASSERT_TRUE(Tween::MoveAlongPath(rider, "Ride", 1.0f, EaseType::linear, [&] { ++completed; }));
    Step(3);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Tween::IsMoving(rider));
    Step();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::IsMoving(rider));
    EXPECT_NEAR(Vec::Distance(at(), {4, 0, 0}), 0.0f, 1e-5f);
    // Further frames must not run the completion call a second time.
    Step(4);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AStraightRouteIsTravelledAtAnEvenSpeed) {
    // One node is enough, as the rider's position supplies the start: 8 m in 2 s is 4 m/s, so 2 m
    // after half a second and 4 m after one.
    path->nodes = {{8, 0, 0}};
    Tween::MoveAlongPath(rider, "Ride", 2.0f, EaseType::linear);
    Step(2);  // a quarter of the time
    EXPECT_NEAR(at().x, 2.0f, 0.05f);
    Step(2);
    EXPECT_NEAR(at().x, 4.0f, 0.05f);
}

TEST_F(TweenTest, TheCurvePassesThroughEveryNode) {
    path->nodes = {{2, 0, 0}, {2, 0, 2}, {4, 0, 2}};
    std::vector<Vec3> seen;
    Tween::MoveAlongPath(rider, "Ride", 3.0f, EaseType::linear);
    // 300 frames of 0.01 s cover the 3 s move. The route is at least 6 m long, so samples lie
    // roughly 2 cm apart, close enough for the 5 cm limit below.
    for (int i = 0; i < 300; ++i) {
        Frames(1, 0.01);
        seen.push_back(at());
    }
    for (const Vec3& node : path->nodes) {
        // Finds the sample nearest to each node; a curve that cut the corner at (2, 0, 2) would
        // stay too far from it.
        float nearest = 1e9f;
        for (const Vec3& p : seen) nearest = std::min(nearest, Vec::Distance(p, node));
        EXPECT_LT(nearest, 0.05f);
    }
}

TEST_F(TweenTest, StandsStillAtTimeScaleZeroAndWhilePaused) {
    path->nodes = {{4, 0, 0}};
    Tween::MoveAlongPath(rider, "Ride", 1.0f, EaseType::linear, [&] { ++completed; });
    Step();
    const float x = at().x;
    Time::SetTimeScale(0.0f);
    // Eight steps are 2 s, twice the length of the move, so one that kept running would have
    // arrived and made its call.
    Step(8);
    EXPECT_EQ(at().x, x);
    Time::SetTimeScale(1.0f);
    // The time scale is back at 1 first, so only the pause can hold the rider now.
    Tween::Pause(rider);
    EXPECT_TRUE(Tween::IsPaused(rider));
    Step(8);
    EXPECT_EQ(at().x, x);
    EXPECT_EQ(completed, 0);
    Tween::Resume(rider);
    // One step was used before the stops, so exactly three are left of the four. Neither stop may
    // use up any of the move's time.
    Step(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, WaitsWhileItsObjectIsInactiveAndDiesWithIt) {
    path->nodes = {{4, 0, 0}};
    Tween::MoveAlongPath(rider, "Ride", 1.0f, EaseType::linear, [&] { ++completed; });
    Step();
    const float x = at().x;
    // An inactive rider holds the move where it is without ending it, and the remaining three
    // steps finish it later.
    rider->SetActive(false);
    Step(8);
    EXPECT_EQ(at().x, x);
    EXPECT_EQ(completed, 0);
    rider->SetActive(true);
    Step(3);
    EXPECT_EQ(completed, 1);
    Tween::MoveAlongPath(rider, "Ride", 1.0f, EaseType::linear, [&] { ++completed; });
    // Destroying the rider drops the move and its call, so the count stays at 1 from the first
    // move.
    Destroy(rider);
    Step(8);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ANewMoveReplacesTheOneUnderWay) {
    path->nodes = {{4, 0, 0}};
    // The two calls add 1 and 10, so the total shows which of them ran.
    Tween::MoveAlongPath(rider, "Ride", 1.0f, EaseType::linear, [&] { completed += 1; });
    Step(2);
    Tween::MoveAlongPath(rider, "Ride", 1.0f, EaseType::linear, [&] { completed += 10; });
    // The first move had two steps left and would have finished by now; the second has used three
    // of its own four. A count of 0 shows that the old one is gone and the new one has its full
    // time.
    Step(3);
    EXPECT_EQ(completed, 0);
    Step();
    EXPECT_EQ(completed, 10);
}

TEST_F(TweenTest, StopEndsTheMoveWithoutItsCall) {
    Tween::MoveAlongPath(rider, "Ride", 1.0f, EaseType::linear, [&] { ++completed; });
    Step();
    Tween::Stop(rider);
    // Long enough for the move to have finished had it not been stopped.
    Step(8);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Tween::IsMoving(rider));
}

TEST_F(TweenTest, NodesAreInThePathObjectsSpace) {
    // The node (4, 0, 0) is read relative to the path object, so raising that object by 10 puts
    // the end of the route at (4, 10, 0) in the world.
    path->transform()->SetPosition({0, 10, 0});
    path->nodes = {{4, 0, 0}};
    Tween::MoveAlongPath(rider, "Ride", 0.5f, EaseType::easeInOutSine);
    Step(2);
    EXPECT_NEAR(Vec::Distance(at(), {4, 10, 0}), 0.0f, 1e-5f);
}

TEST_F(TweenTest, AnUnknownPathIsReported) {
    // A path that cannot be found starts nothing: the call returns false, and the warning names
    // both the path and the object.
    EXPECT_FALSE(Tween::MoveAlongPath(rider, "Nowhere", 1.0f, EaseType::linear));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Tween:: no path named 'Nowhere' for 'Rider'; add a TweenPath "
                             "with that pathName to the scene."));
    EXPECT_FALSE(Tween::IsMoving(rider));
}

}  // namespace
