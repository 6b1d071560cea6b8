// The reveal loop of the map manager: fog cleared around the player icon and the
// reveal points at the update rate, the icon window, reveal-all and the revealed test.
#include "map/MapReveal.h"
#include "map/MapSceneData.h"
#include "map/MapTestWorld.h"
#include "map/MapTool.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

class MapRevealTest : public map_test::MapWorldTest {
protected:
    static constexpr const char* kNoPlayerWarning =
        "There is no MapReveal or MapIcon set to player in the scene, map fog won't be revealed!";
};

TEST_F(MapRevealTest, TheFogClearsAroundThePlayerAndTheRevealPointsEveryUpdate) {
    settings.fog_update_rate = 0.5f;
    BuildLevel();
    MapIcon* player = Icon("player", MapIconType::Player, Vec3(0.0f));
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetPosition(Vec3(30.0f, 0.0f, 30.0f));
    lamp->AddComponent<MapReveal>();
    Frames(29);  // not yet past the 0.5 s rate
    EXPECT_EQ(RevealedPoints(), 0u);
    Frames(2);
    EXPECT_EQ(RevealedPoints(), 2u);
    EXPECT_TRUE(manager->IsRevealed(Vec3(4.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(manager->IsRevealed(Vec3(30.0f, 0.0f, 25.0f)));
    EXPECT_FALSE(manager->IsRevealed(Vec3(-30.0f, 0.0f, 0.0f)));
    player->transform()->SetPosition(Vec3(-30.0f, 0.0f, 0.0f));
    Frames(32);
    EXPECT_EQ(RevealedPoints(), 3u) << "the lamp's point keeps its radius; the player's new one joins";
    EXPECT_TRUE(manager->IsRevealed(Vec3(-30.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(log.Contains(kNoPlayerWarning));
}

TEST_F(MapRevealTest, WithFogOffTheRevealStepClearsNothing) {
    settings.fog = false;
    BuildLevel();
    Icon("player", MapIconType::Player, Vec3(0.0f));
    Frames(120);
    EXPECT_EQ(RevealedPoints(), 0u);
}

TEST_F(MapRevealTest, WithoutAPlayerIconTheFogNeverClearsAndTheWarningIsLoggedOnce) {
    BuildLevel();
    Icon("exit", MapIconType::Default, Vec3(1.0f, 0.0f, 1.0f));
    Frames(180);
    EXPECT_EQ(RevealedPoints(), 0u);
    EXPECT_EQ(log.Count(kNoPlayerWarning), 1);
    EXPECT_FALSE(MapIcon::Get("exit")->IsRevealed());
}

TEST_F(MapRevealTest, AReachableRevealPointOrAQuietManagerLeavesOutTheWarning) {
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->AddComponent<MapReveal>();
    BuildLevel();
    Frames(2);
    EXPECT_FALSE(log.Contains(kNoPlayerWarning));
}

TEST_F(MapRevealTest, RevealAllMapClearsTheWholeMapThroughOnePoint) {
    BuildLevel();
    Frames(1);
    manager->RevealAllMap();
    ASSERT_EQ(RevealedPoints(), 1u);
    const float* radius = manager->GetMapSceneData()->fog_reveal->Find(Vector2IData{0, 0});
    ASSERT_TRUE(radius);
    EXPECT_EQ(*radius, 100000.0f);
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1)})
        EXPECT_TRUE(manager->IsRevealedMap(corner)) << corner.x << ", " << corner.y;
}

// A stored point lies on the zone's plane; the vertical part of the distance is that
// point's own height, whatever the height of the position asked about.
TEST_F(MapRevealTest, TheRevealedTestUsesThePlanePointsHeightAsTheVerticalPart) {
    BuildLevel(3.0f);
    Frames(1);
    struct Case {
        float radius;
        Vec3 asked;
        bool revealed;
    } const cases[] = {
        {4.0f, Vec3(0, 3, 0), true},   // sqrt(0 + 3^2) = 3 < 4
        {2.5f, Vec3(0, 3, 0), false},  // 3 > 2.5, though the heights are the same
        {2.5f, Vec3(0, 0, 0), false},  // the asked height plays no part
        {5.1f, Vec3(4, 40, 0), true},  // sqrt(4^2 + 3^2) = 5
        {4.9f, Vec3(4, -40, 0), false},
    };
    for (const Case& c : cases) {
        manager->GetMapSceneData()->fog_reveal->Clear();
        manager->RevealAt(Vec3(0.0f), c.radius);
        EXPECT_EQ(manager->IsRevealed(c.asked), c.revealed)
            << "radius " << c.radius << " at " << c.asked.x << ", " << c.asked.y << ", " << c.asked.z;
    }
}

// With most of the grid stored the test looks only at the points near the position;
// it must answer as going through them all would, points outside the zone included.
TEST_F(MapRevealTest, TheRevealedTestOnABusyGridFindsTheFarReachingPoint) {
    BuildLevel();
    Frames(1);
    MapSceneData& scene = *manager->GetMapSceneData();
    for (int x = 0; x <= 100; ++x)
        for (int y = 0; y <= 100; ++y) scene.Reveal({x, y}, 0.2f);  // grid places are 1 unit apart
    scene.Reveal({20, 50}, 6.0f);                                   // world (-30, 0, 0)
    scene.Reveal({-10, 50}, 3.0f);                                  // outside the zone: world (-60, 0, 0)
    EXPECT_TRUE(manager->IsRevealed(Vec3(-35.5f, 7.0f, 0.0f)));
    EXPECT_FALSE(manager->IsRevealed(Vec3(-36.5f, 0.0f, 0.0f)));
    EXPECT_FALSE(manager->IsRevealed(Vec3(10.5f, 0.0f, 10.5f))) << "between the small holes";
    EXPECT_TRUE(manager->IsRevealed(Vec3(10.1f, 0.0f, 10.0f)));
    EXPECT_TRUE(manager->IsRevealed(Vec3(-62.0f, 0.0f, 0.0f)));
    scene.Reveal({100, 100}, 500.0f);  // now reaching everywhere
    EXPECT_TRUE(manager->IsRevealed(Vec3(-90.5f, 0.0f, -90.5f)));
}

TEST_F(MapRevealTest, PlayerAndImportantIconsCountAsRevealedUnderTheFog) {
    BuildLevel();
    MapIcon* player = Icon("player", MapIconType::Player, Vec3(0.0f));
    MapIcon* important = Icon("exit", MapIconType::Important, Vec3(40.0f, 0.0f, 40.0f));
    MapIcon* plain = Icon("crate", MapIconType::Default, Vec3(-40.0f, 0.0f, 40.0f));
    MapIcon* near = Icon("key", MapIconType::Default, Vec3(3.0f, 0.0f, 0.0f));
    Frames(40);
    EXPECT_TRUE(player->IsRevealed());
    EXPECT_TRUE(important->IsRevealed());
    EXPECT_FALSE(manager->IsRevealed(important->GetWorldPos()));
    EXPECT_FALSE(plain->IsRevealed());
    EXPECT_TRUE(near->IsRevealed()) << "within the reveal radius of the player";
    // Once uncovered an icon stays so, whatever the fog says later.
    manager->GetMapSceneData()->fog_reveal->Clear();
    player->transform()->SetPosition(Vec3(-40.0f, 0.0f, -40.0f));
    Frames(60);
    EXPECT_TRUE(near->IsRevealed());
}

// The fog test of the icons runs over a window of `icon_refresh_count` list places
// per step; the window moves on each step and starts again once past the last icon.
TEST_F(MapRevealTest, TheIconFogTestsRunAWindowAtATimeAndWrap) {
    settings.icon_refresh_count = 2;
    settings.fog_reveal_radius = 5.0f;
    BuildLevel();
    Icon("player", MapIconType::Player, Vec3(0.0f));  // list place 0
    std::vector<MapIcon*> icons;
    for (int i = 1; i <= 5; ++i)  // places 1..5, each on fog already cleared, far from the player
        icons.push_back(Icon("icon" + std::to_string(i), MapIconType::Default,
                             Vec3(-40.0f + 15.0f * static_cast<float>(i), 0, 40)));
    Frames(1);
    for (const MapIcon* icon : icons) manager->RevealAt(icon->GetWorldPos(), 2.0f);

    const auto revealed = [&] {
        std::string out;
        for (const MapIcon* icon : icons) out += icon->IsRevealed() ? '1' : '0';
        return out;
    };
    // Steps: windows [0, 2), [2, 4), [4, 6), [6, 8), then back to [0, 2).
    const struct {
        int index_after;
        const char* revealed;
    } steps[] = {{2, "10000"}, {4, "11100"}, {6, "11111"}, {0, "11111"}, {2, "11111"}};
    for (const auto& step : steps) {
        Frames(31);
        EXPECT_EQ(manager->icon_reveal_index, step.index_after);
        EXPECT_EQ(revealed(), step.revealed);
    }
}

}  // namespace
