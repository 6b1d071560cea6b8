// The guide path on a 20 x 20 m floor with a wall across its middle, through the
// frame loop: the marker above the destination, the first line a second after the
// request and then a new one every half second as the player walks, two requests,
// a player off the mesh, and a marker that any body entering it takes away.
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "player/OrviPlayer.h"
#include "services/CollectableSpawner.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <vector>

using namespace platform;

namespace {

// A hundredth of a second, so that the path's second and half seconds fall on whole frames: 100
// and 50.
constexpr double kFrame = 1.0 / 100.0;

// The distance may equal the tolerance. On a mismatch the position found is printed.
MATCHER_P2(Near, expected, tolerance, "") {
    *result_listener << "at (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Vec::Distance(arg, expected) <= tolerance;
}

// Player and exit door stand on opposite sides of the wall, so a right path has to go round its
// open end. The tests then move the player or the clock and read the points of the line.
class GuidePathTest : public velmoor_test::EngineTest {
protected:
    GuidePathTest() {
        Runner::LoadProject();
        RunOptions headless;
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
        NavigationSystem* nav = engine->GetSystem<NavigationSystem>();
        // Makes the mesh come from the boxes below and not from one kept by an earlier bake.
        nav->useCache = false;
        // One metre thick and centred at -0.5, so its top lies at height 0.
        Static("Floor", {0, -0.5f, 0}, {20, 1, 20});
        // 14 m long about x = -3, so it covers x from -10 to 4 and leaves the last 6 m of the
        // floor open.
        Static("Wall", {-3, 1, 0}, {14, 2, 0.4f});  // open at the +x end only
        Scene* scene = SceneManager::GetActiveScene();
        scene->settings()["navigation"] = {{"cellSize", 0.1},
                                           {"agents", {{{"id", 0}, {"radius", 0.3}, {"height", 1.8}}}}};
        // Baked once the static boxes stand and before the first path is asked for.
        EXPECT_TRUE(nav->Bake(*scene).built);

        player = GameObject::Create("Player");
        player->AddComponent<orvane::OrviPlayer>();
        player->transform()->SetPosition({-6, 0, -5});

        GameObject* marker = GameObject::Create("Marker");
        marker->transform()->SetPosition({0, -50, 0});  // the template waits out of sight
        BoxCollider* volume = marker->AddComponent<BoxCollider>();
        volume->isTrigger = true;
        marker->AddComponent<Collectable>();

        GameObject* guide = GameObject::Create("Guide");
        path = guide->AddComponent<LineRenderer>();
        path->SetEnabled(false);
        spawner = guide->AddComponent<CollectableSpawner>();
        // The spawner's marker template and line are set before the first frame runs, at the end
        // of this constructor.
        spawner->Destino = marker->GetComponent<Collectable>();
        spawner->Path = path;
        exitDoor = Place("ExitDoor", {-6, 0, 5});
        otherDoor = Place("OtherDoor", {6, 0, 5});
        Frames(1, kFrame);
    }

    void Static(const char* name, const Vec3& centre, const Vec3& size) {
        GameObject* box = GameObject::Create(name);
        box->SetStatic(true);
        box->transform()->SetPosition(centre);
        box->AddComponent<BoxCollider>()->size = size;
    }
    GameObject* Place(const char* name, const Vec3& at) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        return object;
    }
    // Rounded to the nearest frame: 0.98 / 0.01 may come out just under 98, and a plain cast would
    // then lose a frame.
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5), kFrame); }

    GameObject* player = nullptr;
    LineRenderer* path = nullptr;
    CollectableSpawner* spawner = nullptr;
    GameObject* exitDoor = nullptr;
    GameObject* otherDoor = nullptr;
};

TEST_F(GuidePathTest, TheFirstLineComesASecondAfterTheRequestAndFollowsThePlayerEveryHalfSecond) {
    EXPECT_EQ(spawner->Player.get(), player->transform());
    spawner->SpawnNewObject(exitDoor);
    EXPECT_TRUE(path->enabled());
    ASSERT_TRUE(spawner->ActiveInstance);
    EXPECT_EQ(spawner->ActiveInstance->Spawner.get(), spawner);
    const Transform* marker = spawner->ActiveInstance->transform();
    // The marker stands half a metre above the door's position, turned by 90 degrees about x.
    EXPECT_THAT(marker->position(), Near(Vec3(-6, 0.5f, 5), 0.01f));
    EXPECT_NEAR(Rotation::Angle(marker->rotation(), Rotation::Euler(90, 0, 0)), 0.0f, 0.01f);

    // The 0.98 s here and the 0.04 s after it close in on the first second from both sides: no
    // points at 0.98 s, a line by 1.02 s.
    Seconds(0.98);
    EXPECT_EQ(path->positionCount(), 0);
    Seconds(0.04);
    // Round the wall's open end: start, the corners past it, the door; all raised.
    ASSERT_GE(path->positionCount(), 3);
    EXPECT_THAT(path->GetPosition(0), Near(Vec3(-6, 0.25f, -5), 0.2f));
    EXPECT_THAT(path->GetPosition(path->positionCount() - 1), Near(Vec3(-6, 0.25f, 5), 0.2f));
    for (int i = 0; i < path->positionCount(); ++i) EXPECT_NEAR(path->GetPosition(i).y, 0.25f, 0.1f) << i;
    // The wall ends at x = 4 and the agent has a radius of 0.3, so the first corner must lie near
    // or beyond that end. A line straight through the wall would stay at x = -6.
    EXPECT_GT(path->GetPosition(1).x, 3.5f);

    player->transform()->SetPosition({0, 0, -5});
    // 1.02 s plus 0.45 s is 1.47 s, just short of the refresh due at 1.5 s, so the line still
    // begins where the player was. The 0.1 s below carries the clock past it.
    Seconds(0.45);
    EXPECT_THAT(path->GetPosition(0), Near(Vec3(-6, 0.25f, -5), 0.2f));
    Seconds(0.1);
    EXPECT_THAT(path->GetPosition(0), Near(Vec3(0, 0.25f, -5), 0.2f));
}

// A second request leaves the first marker standing but takes over the destination, which both
// refreshes then use.
TEST_F(GuidePathTest, TwoRequestsMakeTwoMarkersAndTheLineLeadsToTheLatest) {
    spawner->SpawnNewObject(exitDoor);
    Collectable* first = spawner->ActiveInstance.get();
    Seconds(0.3);
    spawner->SpawnNewObject(otherDoor);
    Collectable* second = spawner->ActiveInstance.get();
    ASSERT_NE(first, second);
    EXPECT_EQ(spawner->myDestiny.get(), otherDoor);
    EXPECT_THAT(second->transform()->position(), Near(Vec3(6, 0.5f, 5), 0.01f));
    EXPECT_TRUE(first && first->gameObject()->activeInHierarchy());

    // The requests are 0.3 s apart, so their first refreshes fall at 1.0 s and 1.3 s, and the
    // clock now reaches 1.35 s.
    Seconds(1.05);  // each request's refresh has run once, the second's last
    ASSERT_GE(path->positionCount(), 2);
    EXPECT_THAT(path->GetPosition(path->positionCount() - 1), Near(Vec3(6, 0.25f, 5), 0.2f));
}

TEST_F(GuidePathTest, APlayerOffTheMeshLeavesTheLastLineAndTheNextRefreshTriesAgain) {
    spawner->SpawnNewObject(exitDoor);
    Seconds(1.05);
    // A copy, so that it can be compared with the line after the next refresh.
    const std::vector<Vec3> drawn = path->positions;
    ASSERT_FALSE(drawn.empty());
    // The floor ends 10 m from the centre, so no mesh lies under this spot. The refresh at 1.5 s
    // finds no path and must neither clear the line nor stop the ones after it.
    player->transform()->SetPosition({40, 0, 40});
    Seconds(0.5);
    EXPECT_EQ(path->positions, drawn);
    player->transform()->SetPosition({6, 0, -5});
    // Takes in the refresh at 2.0 s, which starts from the player's new place on the mesh.
    Seconds(0.5);
    EXPECT_THAT(path->GetPosition(0), Near(Vec3(6, 0.25f, -5), 0.2f));
}

TEST_F(GuidePathTest, AnyBodyEnteringTheMarkerTakesItAway) {
    spawner->SpawnNewObject(exitDoor);
    // A Ref turns false once its object is gone, which a plain pointer could not show.
    Ref<Collectable> marker = spawner->ActiveInstance;
    // Two metres short of the marker: the first wait shows that a body merely being there takes
    // nothing away.
    GameObject* crate = Place("Crate", {-6, 0.5f, 3});
    crate->AddComponent<BoxCollider>()->size = Vec3(0.4f);
    // Kinematic, so the crate stays where the test puts it and does not fall.
    crate->AddComponent<Rigidbody>()->isKinematic = true;
    Seconds(0.1);
    EXPECT_TRUE(marker);
    crate->transform()->SetPosition({-6, 0.5f, 5});
    Seconds(0.1);
    EXPECT_FALSE(marker);
}

}  // namespace

namespace {

// The GuidePath scene played headless: it asks for the path when it starts, and the
// line runs from the player down the corridor and through a doorway to the exit.
class GuidePathScene : public velmoor_test::EngineTest {
protected:
    GuidePathScene() {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        // An empty string means that the scene loaded; otherwise the text would show up in the
        // failure.
        EXPECT_EQ(SceneManager::LoadSceneNow("GuidePath"), "");
    }
};

TEST_F(GuidePathScene, ThePathRunsFromThePlayerToTheExitAndItsMarkerStandsAboveIt) {
    const GameObject* guide = GameObject::Find("Guide");
    ASSERT_NE(guide, nullptr);
    const CollectableSpawner* spawner = guide->GetComponent<CollectableSpawner>();
    const LineRenderer* line = guide->GetComponent<LineRenderer>();
    // Enough frames to get past the second between the scene's request and its first line.
    Frames(70);
    ASSERT_TRUE(spawner->ActiveInstance);
    EXPECT_THAT(spawner->ActiveInstance->transform()->position(), Near(Vec3(10.25f, 0.5f, -1.75f), 0.01f));
    EXPECT_TRUE(line->enabled());
    ASSERT_GE(line->positionCount(), 3);  // round the doorway's jamb
    const Vec3 feet = orvane::OrviPlayer::Instance()->transform()->position();
    // Only x and z are compared with the player's feet, because the line is drawn raised above the
    // floor.
    EXPECT_NEAR(line->GetPosition(0).x, feet.x, 0.3f);
    EXPECT_NEAR(line->GetPosition(0).z, feet.z, 0.3f);
    EXPECT_THAT(line->GetPosition(line->positionCount() - 1), Near(Vec3(10.25f, 0.25f, -1.75f), 0.2f));
}

}  // namespace
