// The capsule character body: steps, walls, slopes, landing, crouching and the hit
// callback, walked the way the player's controller walks it (on physics steps,
// pressed to the ground while grounded, falling under gravity otherwise).
#include "PhysicsFixture.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"

#include <gmock/gmock.h>

#include <vector>

using namespace platform;

namespace {

class Walker : public Behaviour {
public:
    Vec3 speed{0.0f};           // horizontal, metres per second
    float groundSpeed = -2.0f;  // downwards while grounded, pressing the body to the floor
    float fallSpeed = 0.0f;
    std::vector<bool> grounded;  // after each step
    CollisionFlags seen = CollisionFlags::None;
    std::vector<ControllerColliderHit> hits;

    void FixedUpdate() override {
        auto* body = GetComponent<CharacterController>();
        const float dt = Time::deltaTime();
        fallSpeed = body->isGrounded() ? groundSpeed : fallSpeed - 9.81f * dt;
        seen = seen | body->Move((speed + Vec3(0, fallSpeed, 0)) * dt);
        grounded.push_back(body->isGrounded());
    }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
};

class CharacterControllerTest : public velmoor_test::PhysicsTest {
protected:
    // A 2 m tall, 0.5 m wide player standing at (x, 0, z) on a floor at height 0.
    Walker* Player(float x = 0.0f, float z = 0.0f, float y = 1.1f) {
        Floor();
        GameObject* g = GameObject::Create("Player");
        g->transform()->SetPosition({x, y, z});
        body = g->AddComponent<CharacterController>();
        body->radius = 0.25f;
        body->skinWidth = 0.02f;
        return g->AddComponent<Walker>();
    }
    Vec3 Position() const { return body->transform()->position(); }
    CharacterController* body = nullptr;
};

TEST_F(CharacterControllerTest, StandsOnTheFloorASkinAboveIt) {
    Walker* w = Player();
    Steps(30);
    EXPECT_TRUE(body->isGrounded());
    EXPECT_NEAR(Position().y, 1.0f + 0.02f, 0.01f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
    EXPECT_EQ(w->seen, CollisionFlags::Below);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToTheStepOffset) {
    struct Case {
        float height;
        bool climbs;
    } cases[] = {{0.1f, true}, {0.25f, true}, {0.45f, false}};
    for (const Case& c : cases) {
        Walker* w = Player();
        BoxCollider* step = Box("Step", {3, c.height * 0.5f, 0}, {2, c.height, 4});
        w->speed = {2, 0, 0};
        Steps(75);  // 1.5 s: 3 m of walking
        if (c.climbs) {
            EXPECT_GT(Position().x, 2.5f) << c.height;
            EXPECT_NEAR(Position().y, 1.02f + c.height, 0.02f) << c.height;
            EXPECT_TRUE(body->isGrounded()) << c.height;
        } else {
            EXPECT_NEAR(Position().x, 2.0f - 0.25f - 0.02f, 0.02f) << c.height;
            EXPECT_TRUE(HasFlags(w->seen, CollisionFlags::Sides)) << c.height;
        }
        Destroy(step->gameObject());
        Destroy(body->gameObject());
        Destroy(GameObject::Find("Floor"));
    }
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksInto) {
    Walker* w = Player();
    Box("Wall", {0, 1.5f, 2.5f}, {20, 3, 1});  // its face at z = 2
    w->speed = {1.5f, 0, 1.5f};
    Steps(100);
    EXPECT_NEAR(Position().z, 2.0f - 0.27f, 0.02f);
    EXPECT_GT(Position().x, 2.5f) << "keeps the speed along the wall";
    EXPECT_TRUE(HasFlags(w->seen, CollisionFlags::Sides | CollisionFlags::Below));
}

TEST_F(CharacterControllerTest, WalksUpGentleSlopesButNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    } cases[] = {{20.0f, true}, {60.0f, false}};
    for (const Case& c : cases) {
        Walker* w = Player();
        // A ramp rising along +x, its top surface meeting the floor at x = 1.
        GameObject* ramp = GameObject::Create("Ramp");
        ramp->transform()->SetEulerAngles({0, 0, c.degrees});
        if (ramp->transform()->right().y < 0.0f) ramp->transform()->SetEulerAngles({0, 0, -c.degrees});
        ramp->transform()->SetPosition(Vec3(1, 0, 0) - ramp->transform()->rotation() * Vec3(-5, 0.5f, 0));
        ramp->AddComponent<BoxCollider>()->size = {10, 1, 6};
        w->speed = {2, 0, 0};
        Steps(100);
        if (c.climbs)
            EXPECT_GT(Position().y, 1.5f) << c.degrees;
        else
            EXPECT_LT(Position().y, 1.3f) << c.degrees;
        Destroy(ramp);
        Destroy(body->gameObject());
        Destroy(GameObject::Find("Floor"));
    }
}

TEST_F(CharacterControllerTest, LandingTurnsGroundedOnOnce) {
    Walker* w = Player(0, 0, 3.0f);
    Steps(60);
    ASSERT_FALSE(w->grounded.empty());
    EXPECT_FALSE(w->grounded.front());
    int edges = 0;
    for (size_t i = 1; i < w->grounded.size(); ++i) edges += w->grounded[i] != w->grounded[i - 1];
    EXPECT_EQ(edges, 1);
    EXPECT_TRUE(w->grounded.back());
    EXPECT_NEAR(Position().y, 1.02f, 0.01f);
}

TEST_F(CharacterControllerTest, CrouchesUnderALowCeiling) {
    Walker* w = Player();
    Box("Shelf", {5, 2.0f, 0}, {4, 1.2f, 4});  // underside at 1.4 m, from x = 3 to 7
    w->speed = {2, 0, 0};
    Steps(100);
    EXPECT_LT(Position().x, 3.0f) << "standing, the shelf is in the way";

    // Crouch: half the height, the body lowered so the feet stay on the floor.
    body->height = 1.0f;
    body->transform()->SetPosition(Position() - Vec3(0, 0.5f, 0));
    w->seen = CollisionFlags::None;
    Steps(100);
    EXPECT_GT(Position().x, 6.0f);
    EXPECT_NEAR(Position().y, 0.52f, 0.02f);
    EXPECT_TRUE(body->isGrounded());
}

TEST_F(CharacterControllerTest, AMoveUpStopsUnderTheCeilingAbove) {
    Player();
    Steps(10);
    Box("Ceiling", {0, 3.0f, 0}, {4, 1, 4});  // underside at 2.5 m
    const CollisionFlags flags = body->Move({0, 1.0f, 0});
    EXPECT_TRUE(HasFlags(flags, CollisionFlags::Above));
    EXPECT_FALSE(body->isGrounded());
    EXPECT_NEAR(Position().y + 1.0f + 0.02f, 2.5f, 0.01f)
        << "the top of the capsule, a skin below the ceiling";
}

TEST_F(CharacterControllerTest, ReportsEachTouchedColliderOncePerMoveWithTheMoveDirection) {
    Walker* w = Player();
    Steps(20);
    BoxCollider* wall = Box("Wall", {1.0f, 1.5f, 0}, {1, 3, 4});  // its face at x = 0.5
    w->hits.clear();
    w->speed = {3, 0, 0};
    Steps(20);
    int floorHits = 0, wallHits = 0;
    for (const ControllerColliderHit& h : w->hits) {
        floorHits += h.collider->objectName() == "Floor";
        wallHits += h.collider == wall;
        EXPECT_EQ(h.controller, body);
        EXPECT_NEAR(Vec::Magnitude(h.moveDirection), 1.0f, 1e-4f);
        EXPECT_GT(h.moveDirection.x, 0.0f);
    }
    EXPECT_LE(floorHits, 20);
    EXPECT_GE(floorHits, 15);
    EXPECT_GE(wallHits, 10);
    EXPECT_LE(wallHits, 20);
    const auto wallHit =
        std::find_if(w->hits.begin(), w->hits.end(), [&](auto& h) { return h.collider == wall; });
    ASSERT_NE(wallHit, w->hits.end());
    EXPECT_NEAR(wallHit->normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(wallHit->point.x, 0.5f, 0.01f);
    EXPECT_EQ(wallHit->gameObject, wall->gameObject());
}

// Pressed hard to the ground, a walking body's move points mostly down; a wall met
// while sliding along the floor still reports the way the body went into it.
TEST_F(CharacterControllerTest, EachHitReportsTheDirectionOfThePartOfTheMoveThatMetIt) {
    Walker* w = Player();
    w->groundSpeed = -10.0f;
    Steps(20);
    BoxCollider* wall = Box("Wall", {1.0f, 1.5f, 0}, {1, 3, 4});  // its face at x = 0.5
    w->hits.clear();
    w->speed = {2.4f, 0, 0};
    Steps(20);
    int wallHits = 0;
    for (const ControllerColliderHit& h : w->hits) {
        if (h.collider == wall) {
            ++wallHits;
            EXPECT_NEAR(h.moveDirection.x, 1.0f, 1e-3f);
            EXPECT_NEAR(h.moveDirection.y, 0.0f, 1e-3f);
        } else {
            EXPECT_LT(h.moveDirection.y, -0.9f) << "onto the floor";
        }
    }
    EXPECT_GE(wallHits, 10);
}

}  // namespace
