// Rigid bodies: gravity and resting contact, impulses, explosions, the kinematic
// switch, teleports, contact callbacks and joints.
#include "PhysicsFixture.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Builds small scenes, runs a fixed number of 0.02 s physics steps, then compares positions,
// velocities and reported contacts with values worked out by hand. Probes on the colliding objects
// keep their latest collisions and write enter and exit lines through this pointer. The fixture
// aims it at its own list when built and clears it when destroyed, so a probe can report an enter
// or exit only while a fixture is alive.
std::vector<std::string>* journal = nullptr;

class ContactProbe : public Behaviour {
public:
    void OnCollisionEnter(const Collision& c) override { Note("enter", c); }
    // Kept out of the journal: a resting contact repeats this call, and the landing test compares
    // the whole list of lines exactly.
    void OnCollisionStay(const Collision& c) override { lastStay = c; }
    void OnCollisionExit(const Collision& c) override { Note("exit", c); }
    Collision lastEnter, lastStay, lastExit;

private:
    // Anything other than "enter" is stored as the last exit, so a third event name would
    // overwrite lastExit.
    void Note(const char* what, const Collision& c) {
        (std::string(what) == "enter" ? lastEnter : lastExit) = c;
        journal->push_back(objectName() + " " + what + " " + c.collider->objectName());
    }
};

class RigidbodyTest : public velmoor_test::PhysicsTest {
protected:
    // The members already exist when this body runs, and the destructor's body runs before they
    // go, so the pointer never outlives the list.
    RigidbodyTest() { journal = &events; }
    ~RigidbodyTest() override { journal = nullptr; }

    // A 0.5 m crate of `mass` kg at `position`.
    Rigidbody* Crate(const Vec3& position, float mass = 1.0f, bool gravity = true) {
        GameObject* g = GameObject::Create("Crate");
        g->transform()->SetPosition(position);
        // Vec3(0.5f) sets all three sides, so a crate at rest on the floor has its centre at y =
        // 0.25, the height the landing checks expect.
        g->AddComponent<BoxCollider>()->size = Vec3(0.5f);
        auto* body = g->AddComponent<Rigidbody>();
        body->mass = mass;
        body->useGravity = gravity;
        return body;
    }
    std::vector<std::string> events;
};

TEST_F(RigidbodyTest, FallsAndComesToRestOnTheFloor) {
    Floor();
    Rigidbody* crate = Crate({0, 3, 0});
    Steps(10);
    EXPECT_LT(crate->transform()->position().y, 3.0f);
    EXPECT_LT(crate->velocity().y, -1.0f);
    // Three more seconds, enough to land and settle; the centre then sits half a side above the
    // floor.
    Steps(150);
    EXPECT_NEAR(crate->transform()->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(crate->velocity().y, 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByMassAndStep) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // 4 units on a 2 kg body over one 0.02 s step
    } cases[] = {{ForceMode::Impulse, 2.0f},
                 {ForceMode::VelocityChange, 4.0f},
                 {ForceMode::Force, 0.04f},
                 {ForceMode::Acceleration, 0.08f}};
    // An impulse is divided by mass, 4 / 2 = 2; a velocity change is taken as it is, 4. The
    // continuous modes are also scaled by the step: force 4 x 0.02 / 2 = 0.04, acceleration 4 x
    // 0.02 = 0.08.
    for (const Case& c : cases) {
        Rigidbody* crate = Crate({0, 10, 0}, 2.0f, false);
        crate->AddForce({4, 0, 0}, c.mode);
        EXPECT_EQ(crate->velocity().x, 0.0f) << "forces wait for the step";
        Steps(1);
        EXPECT_NEAR(crate->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // The next case puts its crate in the same place, and two overlapping boxes would push
        // each other and spoil the speed.
        Destroy(crate->gameObject());
    }
}

TEST_F(RigidbodyTest, AnImpulseMovesTheBodyAlong) {
    Rigidbody* crate = Crate({0, 10, 0}, 1.0f, false);
    crate->AddForce({0, 0, 3}, ForceMode::Impulse);
    Steps(50);  // one second
    // 3 units of impulse on 1 kg give 3 m/s, which over 50 steps of 0.02 s is 3 m.
    EXPECT_NEAR(crate->transform()->position().z, 3.0f, 0.05f);
    EXPECT_NEAR(crate->transform()->position().y, 10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ExplosionPushesAwayAndUpWithDistanceFalloff) {
    Rigidbody* near = Crate({1.25f, 10, 0}, 1.0f, false);  // nearest face 1 m from the blast
    // Its nearest face is at x = 2.75, beyond the blast radius of 2.
    Rigidbody* far = Crate({3.0f, 10, 0}, 1.0f, false);
    for (Rigidbody* b : {near, far}) b->AddExplosionForce(50.0f, {0, 10, 0}, 2.0f, 3.0f, ForceMode::Force);
    Steps(1);
    const Vec3 v = near->velocity();
    // 50 N x (1 - 1/2) for one 0.02 s step on 1 kg, along the line from 3 m below the blast.
    EXPECT_NEAR(Vec::Magnitude(v), 0.5f, 1e-3f);
    // The lift of 3 lowers the origin for the direction only: from (0, 7, 0) to (1.25, 10, 0) the
    // slope is 3 / 1.25 = 2.4. The falloff still uses the distance to the real centre.
    EXPECT_NEAR(v.y / v.x, 3.0f / 1.25f, 1e-2f);
    EXPECT_EQ(far->velocity(), Vec3(0.0f)) << "out of the radius";
}

TEST_F(RigidbodyTest, KinematicBodiesStayPutAndStartFromRestWhenLetGo) {
    Floor();
    Rigidbody* crate = Crate({0, 3, 0});
    crate->isKinematic = true;
    crate->AddForce({0, 100, 0}, ForceMode::Impulse);  // ignored
    Steps(20);
    EXPECT_EQ(crate->transform()->position(), Vec3(0, 3, 0));
    // Carried around by its transform, then let go.
    for (int i = 0; i < 5; ++i) {
        // 0.2 m a step amounts to 10 m/s, so any speed taken over from these moves would show
        // plainly in the x checks below.
        crate->transform()->SetPosition({0.2f * static_cast<float>(i), 3, 0});
        Steps(1);
    }
    crate->isKinematic = false;
    EXPECT_EQ(crate->velocity(), Vec3(0.0f));
    crate->AddForce({0, 0, 2}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(crate->velocity().z, 2.0f, 1e-3f);
    EXPECT_NEAR(crate->velocity().x, 0.0f, 1e-3f);
    EXPECT_LT(crate->velocity().y, 0.0f) << "falls again";
}

TEST_F(RigidbodyTest, WritingTheTransformTeleportsAndKeepsVelocity) {
    Rigidbody* crate = Crate({0, 10, 0}, 1.0f, false);
    crate->SetVelocity({1, 0, 0});
    Steps(5);
    crate->transform()->SetPosition({-20, 10, 0});
    Steps(1);
    // The five earlier steps leave no trace: the body starts from the written position and moves
    // one step on, 1 m/s x 0.02 s.
    EXPECT_NEAR(crate->transform()->position().x, -20.0f + 0.02f, 1e-3f);
    EXPECT_NEAR(crate->velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, LandingReportsTheContactToBothSides) {
    BoxCollider* floor = Floor();
    auto* floorProbe = floor->gameObject()->AddComponent<ContactProbe>();
    Rigidbody* crate = Crate({0, 1, 0});
    auto* probe = crate->gameObject()->AddComponent<ContactProbe>();
    Steps(40);
    // Exact match, so the order counts and a bounce that broke and remade the contact would fail
    // here.
    EXPECT_THAT(events, ::testing::ElementsAre("Floor enter Crate", "Crate enter Floor"));
    EXPECT_EQ(probe->lastEnter.gameObject, floor->gameObject());
    ASSERT_FALSE(probe->lastEnter.contacts.empty());
    EXPECT_GT(probe->lastEnter.contacts[0].normal.y, 0.9f) << "normal points towards the crate";
    // The velocity is the other object's as seen from the receiver, hence the opposite signs on
    // the two sides.
    EXPECT_GT(probe->lastEnter.relativeVelocity.y, 1.0f) << "the floor comes up at the crate";
    EXPECT_LT(floorProbe->lastEnter.relativeVelocity.y, -1.0f) << "the crate comes down at the floor";
    // Resting, each side hears of the same points with the normal towards itself.
    ASSERT_EQ(probe->lastStay.contacts.size(), floorProbe->lastStay.contacts.size());
    ASSERT_FALSE(probe->lastStay.contacts.empty());
    EXPECT_EQ(probe->lastStay.collider, floor);
    EXPECT_EQ(floorProbe->lastStay.rigidbody, crate);
    // Indexing both lists is in range because the sizes were asserted equal; the points must also
    // come in the same order.
    for (size_t i = 0; i < probe->lastStay.contacts.size(); ++i) {
        EXPECT_EQ(probe->lastStay.contacts[i].point, floorProbe->lastStay.contacts[i].point);
        EXPECT_GT(probe->lastStay.contacts[i].normal.y, 0.9f);
        EXPECT_LT(floorProbe->lastStay.contacts[i].normal.y, -0.9f);
    }
    crate->AddForce({0, 8, 0}, ForceMode::VelocityChange);
    Steps(10);
    // The two enter lines are still in the list, and the order of the exits is left open.
    EXPECT_THAT(events, ::testing::IsSupersetOf({"Crate exit Floor", "Floor exit Crate"}));
    EXPECT_TRUE(probe->lastExit.contacts.empty());
    EXPECT_EQ(probe->lastExit.relativeVelocity, Vec3(0.0f));
}

TEST_F(RigidbodyTest, AHeldObjectThrownFliesAndLands) {
    Floor();
    // Held: kinematic, its collider a trigger, carried under a hand that moves.
    GameObject* hand = GameObject::Create("Hand");
    hand->transform()->SetPosition({0, 1.5f, 0});
    Rigidbody* cup = Crate({0, 1.5f, 0});
    cup->isKinematic = true;
    auto* box = cup->GetComponent<BoxCollider>();
    box->isTrigger = true;
    cup->transform()->SetParent(hand->transform());
    for (int i = 1; i <= 10; ++i) {
        // 0.1 m a step is 5 m/s along x, which must not appear in the cup's velocity after the
        // throw.
        hand->transform()->SetPosition({0.1f * static_cast<float>(i), 1.5f, 0});
        Steps(1);
    }
    EXPECT_NEAR(cup->transform()->position().x, 1.0f, 1e-4f) << "carried along";
    // Thrown: let go, solid again, an impulse along the view.
    cup->transform()->SetParent(nullptr);
    // Must be solid before it falls, since a trigger would pass through the floor.
    box->isTrigger = false;
    cup->isKinematic = false;
    cup->AddForce({0, 0, 2.5f}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(cup->velocity().z, 2.5f, 0.01f);
    EXPECT_NEAR(cup->velocity().x, 0.0f, 0.01f) << "the hand's motion is not kept";
    Steps(150);
    EXPECT_NEAR(cup->transform()->position().y, 0.25f, 0.03f) << "lands on the floor, not through it";
    EXPECT_GT(cup->transform()->position().z, 1.0f);
}

// Small fast things thrown at a thin wall: they move several times their own size
// in one step, so only a swept test keeps them on this side of it.
struct FastBodyRow {
    const char* name;
    Vec3 size;
    float speed;  // metres per second
};

class FastBodies : public RigidbodyTest, public ::testing::WithParamInterface<FastBodyRow> {};

TEST_P(FastBodies, DoNotPassThroughAThinWall) {
    const FastBodyRow& row = GetParam();
    // 0.1 m thick, so its near face is at z = 1.95.
    Box("Wall", {0, 1, 2.0f}, {20, 4, 0.1f});
    // Launched from points a tenth of a step apart, so some reach the wall's side in
    // a step that would carry them past it.
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 10; ++i) {
        GameObject* g = GameObject::Create(row.name);
        // Side by side 1 m apart, so they don't hit each other. Along z the offset is a tenth of a
        // step's travel: a pebble at 40 m/s covers 0.8 m a step, so its starts are 0.08 m apart.
        g->transform()->SetPosition(
            {static_cast<float>(i) - 4.5f, 1, row.speed * 0.002f * static_cast<float>(i)});
        g->AddComponent<BoxCollider>()->size = row.size;
        auto* body = g->AddComponent<Rigidbody>();
        body->mass = 0.2f;
        body->useGravity = false;
        bodies.push_back(body);
    }
    Steps(1);
    for (Rigidbody* body : bodies) body->SetVelocity({0, 0, row.speed});
    // Half a second: even the slowest, at 12.5 m/s, would cover 6.25 m and be far beyond the wall
    // if nothing stopped it.
    Steps(25);
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_LT(bodies[i]->transform()->position().z, 2.0f) << "body " << i << " went through";
}

// The row's name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, FastBodies,
                         ::testing::Values(FastBodyRow{"Key", {0.22f, 0.04f, 0.08f}, 12.5f},
                                           FastBodyRow{"Fuse", {0.07f, 0.07f, 0.16f}, 25.0f},
                                           FastBodyRow{"Pebble", {0.02f, 0.02f, 0.02f}, 40.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RigidbodyTest, ABodyLetGoWithItsBoxesSwitchedOnFallsAndRests) {
    Floor();
    // The camera: a kinematic body whose floor boxes are off until it is knocked down.
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->SetPosition({0, 1.6f, 0});
    auto* body = camera->AddComponent<Rigidbody>();
    body->isKinematic = true;
    // The box sits on a child, so the body has to pick up colliders from below it in the
    // hierarchy; attachedRigidbody is checked for this at the end.
    GameObject* boxHolder = GameObject::Create("Cub1", camera->transform());
    auto* cub = boxHolder->AddComponent<BoxCollider>();
    cub->size = Vec3(0.3f);
    cub->SetEnabled(false);
    Steps(20);
    EXPECT_EQ(camera->transform()->position(), Vec3(0, 1.6f, 0));
    body->isKinematic = false;
    cub->SetEnabled(true);
    Steps(150);
    EXPECT_EQ(cub->attachedRigidbody(), body);
    // Half of the box's 0.3 m side.
    EXPECT_NEAR(camera->transform()->position().y, 0.15f, 0.03f);
}

TEST_F(RigidbodyTest, AHingeHoldsABodyAtItsAnchorAndReTiesWhenTheAnchorChanges) {
    Rigidbody* lamp = Crate({0, 5, 0});
    auto* hinge = lamp->gameObject()->AddComponent<HingeJoint>();
    // No connected body is set, so the other end is tied to the world: 5 + 0.5 gives the connected
    // anchor at y = 5.5.
    hinge->anchor = {0, 0.5f, 0};  // hangs from a point half a metre above it
    hinge->axis = {0, 0, 1};
    Steps(50);
    EXPECT_NEAR(lamp->transform()->position().y, 5.0f, 0.02f);
    EXPECT_EQ(hinge->connectedAnchor, Vec3(0, 5.5f, 0)) << "worked out when tied";
    // A new world anchor a metre higher pulls the body up to it.
    hinge->connectedAnchor = {0, 6.5f, 0};
    Steps(100);
    // The body hangs 0.5 m below its anchor, so 6.5 - 0.5 = 6.
    EXPECT_NEAR(lamp->transform()->position().y, 6.0f, 0.05f);
}

TEST_F(RigidbodyTest, CharacterJointsKeepTwoBodiesTogether) {
    Rigidbody* upper = Crate({0, 5, 0});
    // Kinematic, so it holds still and carries the lower crate.
    upper->isKinematic = true;
    Rigidbody* lower = Crate({0, 4.4f, 0});
    auto* joint = lower->gameObject()->AddComponent<CharacterJoint>();
    joint->connectedBody = upper;
    // World height 4.4 + 0.3 = 4.7, which is 0.3 below the upper crate's centre; hence the
    // connected anchor of -0.3 worked out by the joint. The crates themselves start 0.1 m apart.
    joint->anchor = {0, 0.3f, 0};
    Steps(100);
    const Vec3 anchorWorld = lower->transform()->TransformPoint(joint->anchor);
    EXPECT_NEAR(Vec::Distance(anchorWorld, upper->transform()->TransformPoint(joint->connectedAnchor)), 0.0f,
                0.02f);
    EXPECT_NEAR(joint->connectedAnchor.y, -0.3f, 1e-4f);
}

}  // namespace
