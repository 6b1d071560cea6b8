// Trigger volumes: enter, stay and exit on both sides, which bodies trip them, and
// sleeping bodies noticing the fixed colliders that move off them.
#include "PhysicsFixture.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

std::vector<std::string>* journal = nullptr;

// Writes "<own object> <event> <other object>" for every trigger callback.
class TriggerProbe : public Behaviour {
public:
    void OnTriggerEnter(Collider* other) override { Note("enter", other); }
    void OnTriggerStay(Collider* other) override { Note("stay", other); }
    void OnTriggerExit(Collider* other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider* other) {
        journal->push_back(objectName() + " " + what + " " + other->objectName());
    }
};

// Also writes "<own object> touch / untouch <other object>" for solid contacts.
class ContactAndTriggerProbe : public TriggerProbe {
public:
    void OnCollisionEnter(const Collision& c) override {
        journal->push_back(objectName() + " touch " + c.collider->objectName());
    }
    void OnCollisionExit(const Collision& c) override {
        journal->push_back(objectName() + " untouch " + c.collider->objectName());
    }
};

class TriggerTest : public velmoor_test::PhysicsTest {
protected:
    TriggerTest() { journal = &events; }
    ~TriggerTest() override { journal = nullptr; }

    // A trigger volume 4 x 1 x 4 m centred at (0, 5, 0).
    BoxCollider* Volume() {
        BoxCollider* v = Box("Volume", {0, 5, 0}, {4, 1, 4});
        v->isTrigger = true;
        v->gameObject()->AddComponent<TriggerProbe>();
        return v;
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(events.begin(), events.end(), line));
    }
    std::vector<std::string> Without(const std::string& what) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.find(what) == std::string::npos) out.push_back(e);
        return out;
    }

    std::vector<std::string> events;
};

TEST_F(TriggerTest, AFallingBodyEntersAndLeavesOnceEach) {
    Floor();
    Volume();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 8, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.25f;
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<TriggerProbe>();
    Steps(120);

    EXPECT_THAT(Without("stay"), ElementsAre("Volume enter Ball", "Ball enter Volume", "Volume exit Ball",
                                             "Ball exit Volume"));
    // Stays on every step in between, on both sides.
    EXPECT_GT(Count("Volume stay Ball"), 3);
    EXPECT_EQ(Count("Volume stay Ball"), Count("Ball stay Volume"));
    EXPECT_LT(ball->transform()->position().y, 1.0f);
}

// How the other collider gets into the volume, and whether that trips it.
struct TripCase {
    const char* name;
    std::function<GameObject*()> make;  // placed below the volume; it then rises into it
    bool trips;
};

TEST_F(TriggerTest, OnlyBodiesAndCharactersTripTriggers) {
    const TripCase cases[] = {
        {"static collider",
         [] {
             auto* g = GameObject::Create("Other");
             g->AddComponent<BoxCollider>();
             return g;
         },
         false},
        {"kinematic body",
         [] {
             auto* g = GameObject::Create("Other");
             g->AddComponent<BoxCollider>();
             g->AddComponent<Rigidbody>()->isKinematic = true;
             return g;
         },
         true},
        {"character",
         [] {
             auto* g = GameObject::Create("Other");
             g->AddComponent<CharacterController>();
             return g;
         },
         true},
        {"trigger of a kinematic body",
         [] {
             auto* g = GameObject::Create("Other");
             g->AddComponent<BoxCollider>()->isTrigger = true;
             g->AddComponent<Rigidbody>()->isKinematic = true;
             return g;
         },
         true},
    };
    for (const TripCase& c : cases) {
        events.clear();
        BoxCollider* volume = Volume();
        GameObject* other = c.make();
        other->transform()->SetPosition({0, 1, 0});
        Steps(2);
        other->transform()->SetPosition({0, 5, 0});
        Steps(2);
        other->transform()->SetPosition({0, 1, 0});
        Steps(2);
        EXPECT_EQ(Count("Volume enter Other"), c.trips ? 1 : 0) << c.name;
        EXPECT_EQ(Count("Volume exit Other"), c.trips ? 1 : 0) << c.name;
        Destroy(volume->gameObject());
        Destroy(other);
    }
}

TEST_F(TriggerTest, AStaticTriggerOnAStaticWallStaysQuiet) {
    Floor();
    BoxCollider* volume = Volume();
    volume->transform()->SetPosition({0, 0, 0});  // sunk into the floor
    Steps(3);
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggerTest, SwitchingAColliderOffInsideGivesNoExitAndOnAgainEntersAgain) {
    Volume();
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({0, 5, 0});
    auto* box = crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>()->isKinematic = true;
    Steps(2);
    ASSERT_EQ(Count("Volume enter Crate"), 1);
    box->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(Count("Volume exit Crate"), 0);
    box->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(Count("Volume enter Crate"), 2);
}

// Carried in and out again and again, straight along the line it came in by (so
// its last contact only looks deeper), among other touching pairs: it leaves every
// time it is taken out.
TEST_F(TriggerTest, AKinematicBodyMovedInAndOutEntersAndLeavesEveryTime) {
    BoxCollider* cube = Volume();
    cube->size = Vec3(2.0f);
    BoxCollider* shelf = Box("Shelf", {10, 5, 0}, {4, 1, 4});
    shelf->isTrigger = true;
    for (int i = 0; i < 30; ++i) {
        GameObject* jar = GameObject::Create("Jar");
        jar->transform()->SetPosition({8.5f + 0.1f * static_cast<float>(i), 5, 0});
        jar->AddComponent<BoxCollider>()->size = Vec3(0.05f);
        jar->AddComponent<Rigidbody>()->isKinematic = true;
    }
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({-20, 5, 0});
    crate->AddComponent<BoxCollider>()->size = Vec3(0.4f);
    crate->AddComponent<Rigidbody>()->isKinematic = true;
    Steps(2);
    for (int visit = 0; visit < 3; ++visit) {
        crate->transform()->SetPosition({0, 5, 0});
        Steps(3);
        crate->transform()->SetPosition({-20, 5, 0});
        Steps(3);
    }
    EXPECT_EQ(Count("Volume enter Crate"), 3);
    EXPECT_EQ(Count("Volume exit Crate"), 3);
}

// A body asleep still notices fixed colliders that move or go: a trigger lifted
// off it exits at once, and a shelf pulled from under it lets it fall.
TEST_F(TriggerTest, FixedCollidersMovedOffASleepingBodyWakeIt) {
    Floor();
    BoxCollider* volume = Volume();
    volume->transform()->SetPosition({0, 0.5f, 0});
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({0, 0.25f, 0});
    crate->AddComponent<BoxCollider>()->size = Vec3(0.5f);
    auto* body = crate->AddComponent<Rigidbody>();
    Steps(200);
    ASSERT_TRUE(body->IsSleeping());
    ASSERT_EQ(Count("Volume enter Crate"), 1);
    volume->transform()->SetPosition({0, 5, 0});
    Steps(2);
    EXPECT_EQ(Count("Volume exit Crate"), 1);

    BoxCollider* shelf = Box("Shelf", {5, 1, 0}, {1, 0.2f, 1});
    crate->transform()->SetPosition({5, 1.35f, 0});
    Steps(200);
    ASSERT_TRUE(body->IsSleeping());
    shelf->transform()->SetPosition({5, -5, 0});
    Steps(60);
    EXPECT_LT(crate->transform()->position().y, 0.5f);

    // A trapdoor: the same when the collider under it is switched off.
    BoxCollider* trapdoor = Box("Trapdoor", {-5, 1, 0}, {1, 0.2f, 1});
    crate->transform()->SetPosition({-5, 1.35f, 0});
    Steps(200);
    ASSERT_TRUE(body->IsSleeping());
    trapdoor->SetEnabled(false);
    Steps(60);
    EXPECT_LT(crate->transform()->position().y, 0.5f);
}

// Switching a collider between trigger and solid while it overlaps something ends
// the old kind of contact and starts the new one, so enters and exits stay paired
// and a thrown object still reports landing on what it was held against.
TEST_F(TriggerTest, AColliderSwitchedBetweenTriggerAndSolidEndsOneContactAndStartsTheOther) {
    Floor();
    GameObject* cup = GameObject::Create("Cup");
    cup->transform()->SetPosition({0, 0.24f, 0});  // a centimetre into the floor
    auto* box = cup->AddComponent<BoxCollider>();
    box->size = Vec3(0.5f);
    box->isTrigger = true;
    auto* body = cup->AddComponent<Rigidbody>();
    body->isKinematic = true;
    cup->AddComponent<ContactAndTriggerProbe>();
    Steps(2);
    ASSERT_THAT(Without("stay"), ElementsAre("Cup enter Floor"));

    box->isTrigger = false;
    body->isKinematic = false;
    Steps(3);
    EXPECT_THAT(Without("stay"), ElementsAre("Cup enter Floor", "Cup exit Floor", "Cup touch Floor"));

    box->isTrigger = true;
    body->isKinematic = true;
    cup->transform()->SetPosition({0, 0.24f, 0});
    Steps(3);
    EXPECT_THAT(Without("stay"), ElementsAre("Cup enter Floor", "Cup exit Floor", "Cup touch Floor",
                                             "Cup untouch Floor", "Cup enter Floor"));
}

}  // namespace
