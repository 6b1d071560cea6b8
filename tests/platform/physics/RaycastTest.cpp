// Ray casts: nearest hit, layer masks, length, triggers, shapes, and colliders that
// move, switch off or belong to bodies.
#include "PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

// Casts rays through small scenes and checks which collider answers, how far away and with what
// normal. The usual ray starts at (0, 1, 0) and runs along +z, so the expected distance is simply
// the z of the face it meets. With two walls in line, a skipped near wall shows up as a hit on the
// far one, which tells it apart from a ray that found nothing. Later tests change colliders
// between casts, some after a step or a SyncTransforms call and some with the next cast following
// at once.
class RaycastTest : public velmoor_test::PhysicsTest {
protected:
    // Two walls across the z axis: the near one at z = 5, the far one at z = 10.
    void TwoWalls(int nearLayer = 0) {
        // Half a metre deep, so the near wall's face is at 5 - 0.25 = 4.75 and the far one's at
        // 9.75. Only the near wall takes the layer; the far one stays on layer 0.
        nearWall = Box("Near", {0, 1, 5}, {4, 2, 0.5f}, nearLayer);
        farWall = Box("Far", {0, 1, 10}, {4, 2, 0.5f});
    }
    // Null until TwoWalls has run, so a test must call it before using either wall.
    BoxCollider* nearWall = nullptr;
    BoxCollider* farWall = nullptr;
};

TEST_F(RaycastTest, StopsAtTheFirstColliderWithPointNormalAndDistance) {
    TwoWalls();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, nearWall);
    EXPECT_NEAR(hit.distance, 4.75f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.75f, 1e-4f);
    // The normal points back towards the start of the ray.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // Without a rigidbody the hit names the collider's own transform; with one it names the
    // body's.
    EXPECT_EQ(hit.transform, nearWall->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(RaycastTest, MaskedLayersAreSeenThrough) {
    TwoWalls(8);
    RaycastHit hit;
    // The mask has one bit per layer, and a set bit means the layer can be hit. Clearing bit 8
    // alone hides the near wall and leaves layer 0 visible.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100.0f, ~(1 << 8)));
    EXPECT_EQ(hit.collider, farWall);
    EXPECT_NEAR(hit.distance, 9.75f, 1e-4f);
    // Only layer 8 in the mask: the near wall again.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100.0f, 1 << 8));
    EXPECT_EQ(hit.collider, nearWall);
    // Layer 2 ("Ignore Raycast") is left out unless asked for.
    nearWall->gameObject()->SetLayer(2);
    // No mask is passed, so the default one applies, and that is the one without layer 2.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, farWall);
}

TEST_F(RaycastTest, LengthLimitsTheRay) {
    TwoWalls();
    // The two lengths lie on either side of the face at 4.75: 4.7 falls short and 4.8 reaches it.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 4.7f));
    EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 4.8f));
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 0}, 100.0f)) << "a zero direction hits nothing";
    // Both walls are behind this ray, and distance is not measured backwards.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, -1}, 100.0f));
}

TEST_F(RaycastTest, TriggersAreHitUnlessTheQueryIgnoresThem) {
    TwoWalls();
    nearWall->isTrigger = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, nearWall);
    // The layer mask comes before the trigger argument, so the default mask is spelled out to
    // reach it.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100.0f, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, farWall);
}

TEST_F(RaycastTest, ARayStartingInsideAShapeDoesNotHitIt) {
    TwoWalls();
    auto* capsule = GameObject::Create("Player")->AddComponent<CharacterController>();
    capsule->transform()->SetPosition({0, 1, 4});
    RaycastHit hit;
    // From the eye, inside the capsule: the capsule is not in the way.
    ASSERT_TRUE(Physics::Raycast({0, 1.6f, 4}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, nearWall);
    // The ray ends at 2.1 and so leaves through the capsule's top at 2.0; passing out of a shape
    // is not a hit.
    EXPECT_FALSE(Physics::Raycast({0, 1.6f, 4}, {0, 1, 0}, 0.5f)) << "head room inside one's own body";
    // From outside it is a solid body like any other.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, capsule);
    // The capsule's radius is 0.5, which puts its near side at 4 - 0.5 = 3.5, in front of the
    // wall.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
}

struct ShapeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing. It gets an
    // object that is already in place, and may turn it before adding the collider.
    Collider* (*make)(GameObject*);
    float distance;  // from (0, 1, 0) along +z to the shape placed at (0, 1, 5)
};

TEST_F(RaycastTest, EachShapeIsHitOnItsSurface) {
    const ShapeCase cases[] = {
        {"sphere", [](GameObject* g) -> Collider* { return g->AddComponent<SphereCollider>(); }, 4.5f},
        {"capsule along z",
         [](GameObject* g) -> Collider* {
             auto* c = g->AddComponent<CapsuleCollider>();
             // Direction 2 is the z axis. The height includes the round ends, so the tip is half
             // of 3 m before the centre: 5 - 1.5 = 3.5.
             c->direction = 2;
             c->height = 3.0f;
             return c;
         },
         3.5f},
        {"capsule side on", [](GameObject* g) -> Collider* { return g->AddComponent<CapsuleCollider>(); },
         4.5f},
        {"mesh box",
         [](GameObject* g) -> Collider* {
             auto* m = g->AddComponent<MeshCollider>();
             // The mesh is a unit box, so its near face is at 5 - 0.5 = 4.5.
             m->sharedMesh = Mesh::Primitive("Box");
             return m;
         },
         4.5f},
        {"box turned 45 degrees",
         [](GameObject* g) -> Collider* {
             // Turned like this, the unit box points an upright edge at the ray. The edge is half
             // a diagonal from the centre, about 0.70711, which gives 4.29289.
             g->transform()->SetEulerAngles({0, 45, 0});
             return g->AddComponent<BoxCollider>();
         },
         5.0f - 0.70711f},
    };
    for (const ShapeCase& c : cases) {
        GameObject* g = GameObject::Create(c.name);
        g->transform()->SetPosition({0, 1, 5});
        Collider* collider = c.make(g);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit)) << c.name;
        EXPECT_EQ(hit.collider, collider) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f) << c.name;
        // A loose bound that also fits the turned box, whose faces have a normal z of about
        // -0.707.
        EXPECT_LT(hit.normal.z, -0.5f) << c.name;
        // The next shape takes the same place, so the old one must go: the capsule along z, hit at
        // 3.5, would hide the one side on at 4.5.
        Destroy(g);
    }
}

TEST_F(RaycastTest, MeshesAreHitOnTheirFrontFacesOnly) {
    GameObject* g = GameObject::Create("Ground");
    g->AddComponent<MeshCollider>()->sharedMesh = Mesh::Primitive("Plane");
    RaycastHit hit;
    // The plane lies at height 0 and faces up, so a ray from y = 3 meets it after 3 m.
    ASSERT_TRUE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // The plane is 3 m away and the ray is 10 m long, so the miss comes from the side it is met on
    // and not from the length.
    EXPECT_FALSE(Physics::Raycast({1, -3, 1}, {0, 1, 0}, 10.0f));
}

TEST_F(RaycastTest, CollidersFollowTheirTransformsAndLeaveWhenDisabled) {
    TwoWalls();
    Steps(1);
    nearWall->transform()->SetPosition({0, 1, 7});
    // Hands the move to the physics scene without running a step. The face is then at 7 - 0.25 =
    // 6.75.
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 6.75f, 1e-4f);

    // Now 2 m deep around z = 7, the box reaches from 6 to 8, which the distance and the bounds
    // below both check.
    nearWall->size = {4, 2, 2};  // field changes are picked up too
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
    EXPECT_NEAR(nearWall->bounds().min().z, 6.0f, 1e-3f);
    EXPECT_NEAR(nearWall->bounds().max().z, 8.0f, 1e-3f);

    // Switching the collider off, and on again below, counts for the very next cast, with no step
    // in between.
    nearWall->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, farWall);
    nearWall->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, nearWall);
    // Both walls have to be out of play for a miss: the near one is masked by its layer, the far
    // one is inactive.
    nearWall->gameObject()->SetLayer(8);
    farWall->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100.0f, ~(1 << 8)));
}

// Only colliders whose transforms changed are placed again: a parent's move reaches
// the colliders below it, and fields written without a move are still picked up.
TEST_F(RaycastTest, ACollidersParentCarriesItAndItsFieldsStillCount) {
    GameObject* frame = GameObject::Create("DoorFrame");
    GameObject* door = GameObject::Create("Door", frame->transform());
    // A local position: with the frame at the origin it is also the world position, and the
    // panel's face is at 4.75.
    door->transform()->SetLocalPosition({0, 1, 5});
    auto* panel = door->AddComponent<BoxCollider>();
    panel->size = {4, 2, 0.5f};
    RaycastHit hit;
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.75f, 1e-4f);

    // Only the parent moves. The door goes along to z = 5 + 2 = 7, and its face to 6.75.
    frame->transform()->SetPosition({0, 0, 2});
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 6.75f, 1e-4f);

    // The door turns about the frame at z = 2 and ends 5 m to the side. Its 4 m width then runs
    // along z, well clear of the ray at x = 0.
    frame->transform()->SetRotation(Rotation::Euler({0, 90, 0}));  // swings it out of the ray
    Steps(1);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 20.0f));
    frame->transform()->SetRotation(Rotation::identity());
    // Turned back, the door is at z = 7 again, and with a depth of 2 its face is at 6.
    panel->size = {4, 2, 2};
    panel->isTrigger = true;
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
    // The panel is the only collider in the scene, so once triggers are ignored nothing is left to
    // hit.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 20.0f, Physics::kDefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore));
}

TEST_F(RaycastTest, AHitOnABodysPartReportsThePartAndTheBody) {
    GameObject* chest = GameObject::Create("Chest");
    chest->transform()->SetPosition({0, 1, 5});
    auto* body = chest->AddComponent<Rigidbody>();
    body->isKinematic = true;
    GameObject* lid = GameObject::Create("Lid", chest->transform());
    lid->SetLayer(9);
    // Relative to the chest at z = 5 the lid is at 4.5, and its 0.2 m deep box has its face at
    // 4.4. The chest has no collider of its own, so only the lid can be hit.
    lid->transform()->SetLocalPosition({0, 0, -0.5f});
    auto* lidBox = lid->AddComponent<BoxCollider>();
    lidBox->size = {1, 1, 0.2f};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, lidBox);
    EXPECT_EQ(hit.rigidbody, body);
    // For a part of a body, transform and rigidbody name the body, and collider is the field that
    // leads to the part itself.
    EXPECT_EQ(hit.transform, chest->transform());
    EXPECT_EQ(lidBox->attachedRigidbody(), body);
    EXPECT_NEAR(hit.distance, 4.4f, 1e-3f);
    // The part's own layer decides, not the body's.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100.0f, ~(1 << 9)));
}

}  // namespace
