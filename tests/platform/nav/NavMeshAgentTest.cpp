// Agents walking the level, and a door obstacle that closes and opens their way.
#include "NavFixture.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace platform;

namespace {

// Walks agents through a loaded level and checks what they report on the way: path state, distance
// left, velocity and transform. A test loads the level, builds its agent or door with the two
// helpers, sets a destination and lets frames run. New destinations and changes to an obstacle
// show in an agent's path after the next navigation update, so a frame has to pass between such a
// change and the check on it. The static NavMesh queries see the same carved mesh as the agents.
class NavMeshAgentTest : public velmoor_test::NavTest {
protected:
    NavMeshAgent* Agent(const Vec3& at) {
        GameObject* g = GameObject::Create("Entity");
        // The position goes in before the component: tests ask isOnNavMesh or call SetDestination
        // right after this returns, with no frame in between.
        g->transform()->SetPosition(at);
        auto* agent = g->AddComponent<NavMeshAgent>();
        // Waits and tolerances below lean on this pair: 3 / 20 = 0.15 s to reach full speed or to
        // brake from it, over about 0.23 m.
        agent->speed = 3.0f;
        agent->acceleration = 20.0f;
        return agent;
    }
    // A door leaf filling the doorway, carving while enabled.
    NavMeshObstacle* Door() {
        GameObject* g = GameObject::Create("Door");
        g->transform()->SetPosition({7, 1, 0});
        auto* obstacle = g->AddComponent<NavMeshObstacle>();
        // Two metres centred on x = 7 cover x from 6 to 8, the whole gap, so no strip is left to
        // slip through.
        obstacle->size = {2, 2, 0.2f};
        obstacle->carving = true;
        return obstacle;
    }
};

TEST_F(NavMeshAgentTest, WalksRoundTheWallToItsDestination) {
    ASSERT_TRUE(Load("Rooms"));
    NavMeshAgent* agent = Agent({0, 0, -5});
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    EXPECT_TRUE(agent->pathPending()) << "resolved on the next navigation update";
    Frames(1);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(agent->steeringTarget().x, 6.3f, 0.25f) << "heads for the doorway first";
    const float start = agent->remainingDistance();
    // The straight line is only 10 m. By way of the doorway it is about 7.7 m to the jamb, 1 m
    // through the wall and 7.7 m on, so more than 15 shows that the distance is measured along the
    // path.
    EXPECT_GT(start, 15.0f);

    float widest = 0.0f;
    bool crossedThroughWall = false;
    Vec3 last = agent->transform()->position();
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        const Vec3 p = agent->transform()->position();
        widest = std::max(widest, p.x);
        // A change of sign in z between two frames is a crossing of the wall's line, which is
        // allowed only with x inside the doorway.
        if ((last.z < 0) != (p.z < 0) && (p.x < 6.0f || p.x > 8.0f)) crossedThroughWall = true;
        last = p;
        if (i == 60) {
            EXPECT_NEAR(Vec::Magnitude(agent->velocity()), 3.0f, 0.1f) << "walks at its speed";
            EXPECT_LT(agent->remainingDistance(), start - 2.5f);
            EXPECT_GT(Vec::Dot(agent->transform()->forward(), Vec::Normalized(agent->velocity())), 0.9f)
                << "faces where it goes";
        }
    }
    EXPECT_FALSE(crossedThroughWall);
    EXPECT_GT(widest, 6.0f);
    EXPECT_LT(Vec::Distance(agent->transform()->position(), {0, 0, 5}), 0.1f);
    EXPECT_LT(agent->remainingDistance(), 0.05f);
    EXPECT_LT(Vec::Magnitude(agent->velocity()), 0.05f);
}

TEST_F(NavMeshAgentTest, ADoorObstacleClosingTheOnlyWayMakesThePathPartialUntilItOpens) {
    ASSERT_TRUE(Load("Rooms"));
    NavMeshAgent* agent = Agent({0, 0, -5});
    NavMeshObstacle* door = Door();
    agent->SetDestination({0, 0, 5});
    Frames(1);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    NavMeshPath path;
    // True means that a path was produced, not that it arrives; only the status tells a partial
    // path from a complete one.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().z, 0.0f) << "the path ends on the near side";

    // Opening the door (no longer carving) is seen on the very next update.
    door->SetEnabled(false);
    Frames(1);
    // The destination was not set again: the agent replans by itself when the mesh under its path
    // changes.
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    Frames(60 * 12);
    EXPECT_LT(Vec::Distance(agent->transform()->position(), {0, 0, 5}), 0.1f);

    // Shut again (carving on) while the agent heads back: partial again.
    door->SetEnabled(true);
    agent->SetDestination({0, 0, -5});
    Frames(1);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    // The second way to open the door: the component stays enabled and just stops carving.
    door->carving = false;
    Frames(1);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavMeshAgentTest, AnObstacleCarvesAgainWhereItIsMoved) {
    ASSERT_TRUE(Load("Rooms"));
    NavMeshObstacle* door = Door();
    Frames(1);
    NavMeshPath path;
    NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::kAllAreas, path);
    ASSERT_EQ(path.status, NavMeshPathStatus::PathPartial);
    door->transform()->SetPosition({0, 1, 5});  // out of the doorway, onto the goal
    Frames(1);
    // The goal differs from the first query because the old one now lies under the door; this one
    // is just beyond the doorway.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {7, 0, 3}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete) << "the doorway is free";
    NavMeshHit hit;
    // The box reaches only 0.1 m to either side of z = 5, so finding no mesh within 0.3 m means
    // that the hole is wider than the box itself.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 5}, hit, 0.3f, NavMesh::kAllAreas))
        << "carved where it stands";
}

TEST_F(NavMeshAgentTest, StoppingDistanceStoppedFlagResetAndWarp) {
    ASSERT_TRUE(Load("Rooms"));
    NavMeshAgent* agent = Agent({0, 0, -5});
    agent->stoppingDistance = 1.0f;
    agent->SetDestination({0, 0, -1});
    Frames(120);
    // The goal is at z = -1 and the agent halts 1 m before it, at -2.
    EXPECT_NEAR(agent->transform()->position().z, -2.0f, 0.1f);
    EXPECT_LE(agent->remainingDistance(), 1.0f);

    agent->SetDestination({-6, 0, -5});
    Frames(10);
    agent->isStopped = true;
    // The first 30 frames let the agent brake; the next 30 show that it stays at rest. The path
    // survives the stop.
    Frames(30);
    const Vec3 held = agent->transform()->position();
    Frames(30);
    EXPECT_EQ(agent->transform()->position(), held);
    EXPECT_TRUE(agent->hasPath());
    agent->isStopped = false;
    // No frame runs between clearing isStopped and dropping the path, so the agent cannot set off
    // again along the old one.
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    Frames(30);
    EXPECT_LT(Vec::Distance(agent->transform()->position(), held), 0.6f) << "brakes, then stays";
    EXPECT_EQ(agent->remainingDistance(), 0.0f);

    // Warping keeps the destination and plans again from the new place.
    agent->SetDestination({-6, 0, 5});
    Frames(1);
    ASSERT_TRUE(agent->Warp({-6, 0, 3}));
    EXPECT_NEAR(agent->transform()->position().z, 3.0f, 1e-3f);
    Frames(1);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // From z = 3 to z = 5 is 2 m; a distance still measured from the south side would be far
    // longer.
    EXPECT_LT(agent->remainingDistance(), 2.1f);
    EXPECT_FALSE(agent->Warp({0, 0, -50}));
}

TEST_F(NavMeshAgentTest, WithoutUpdatePositionTheTransformStaysAndTheAgentMovesOn) {
    ASSERT_TRUE(Load("Rooms"));
    NavMeshAgent* agent = Agent({0, 0, -5});
    agent->updatePosition = false;
    agent->updateRotation = false;
    agent->SetDestination({-5, 0, -5});
    Frames(60);
    // An exact comparison, since the transform must not be written at all; the agent's own
    // progress shows in nextPosition.
    EXPECT_EQ(agent->transform()->position(), Vec3(0, 0, -5));
    EXPECT_LT(agent->nextPosition().x, -1.5f);
}

TEST_F(NavMeshAgentTest, SetDestinationOffTheMeshIsRefused) {
    ASSERT_TRUE(Load("Rooms"));
    NavMeshAgent* agent = Agent({0, 0, -50});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "NavMeshAgent::SetDestination:: the agent on 'Entity' needs to be enabled and to "
                     "stand on a navigation mesh."));
    // Put back on the mesh, it walks.
    agent->transform()->SetPosition({0, 0, -5});
    // The agent finds the mesh under its moved transform during this update, without being created
    // anew.
    Frames(1);
    EXPECT_TRUE(agent->SetDestination({0, 0, -3}));
    Frames(60);
    EXPECT_NEAR(agent->transform()->position().z, -3.0f, 0.05f);
}

}  // namespace
