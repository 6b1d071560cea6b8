// Map geometry through a level's settings: world, normalised map and fog-grid
// positions, the zone's rotation and scale, and zero answers without settings.
#include "map/MapLevelSettings.h"
#include "map/MapTool.h"
#include "map/MapZone.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

// Loads a small level written as JSON and checks the conversions between world positions, map
// positions and fog-grid points. LoadLevel must run first in each test, since it writes the
// settings and scene, loads them and finds the zone; the conversions then take their zone and
// precision from the level's settings object. Map positions run from -1 to 1 across the zone, and
// grid points from 0 to the precision. Tests that leave out a settings field show that the answers
// fall back to zero and the lack is logged.
class MapGeometryTest : public velmoor_test::EngineTest {
protected:
    // These are pieces of JSON pasted into the scene text, so a test can replace the pose or drop
    // a field.
    static constexpr const char* kTurnedZone =
        R"("position": [10, 0, 20], "rotation": [0, 90, 0], "scale": [40, 1, 20])";
    static constexpr const char* kAllSettings = R"("zone": "zone", "data": "map/Settings")";

    // A zone (by default at (10, 0, 20), turned 90 degrees, covering 40 x 20 world
    // units) and a fog grid of `precision` + 1 points a side.
    void LoadLevel(int precision, const std::string& zonePose = kTurnedZone,
                   const std::string& settingsFields = kAllSettings) {
        // Has to come before the writes below, which go into the temporary content.
        UseTempContent();
        content->Write("map/Settings.json", R"({"type": "MapSettingsData", "fields": {"fog_precision": )" +
                                                std::to_string(precision) + "}}");
        // The collider gets an odd centre and size on purpose, so a test can tell that the zone
        // has reset them.
        content->Write("scenes/MapLevel.json", R"({"name": "MapLevel", "objects": [
            {"name": "Zone", "id": "zone", )" + zonePose +
                                                   R"(, "components": [
                {"type": "MeshRenderer"}, {"type": "BoxCollider", "fields": {"center": [1, 2, 3], "size": [4, 5, 6]}},
                {"type": "MapZone"}]},
            {"name": "Map", "components": [{"type": "MapLevelSettings", "fields": {)" +
                                                   settingsFields + R"(}}]}]})");
        ASSERT_EQ(SceneManager::LoadSceneNow("MapLevel"), "");
        zone = GameObject::Find("Zone")->GetComponent<MapZone>();
    }

    MapZone* zone = nullptr;
};

// Turning by an angle leaves small rounding errors, so exact comparison would fail.
void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(MapGeometryTest, TheZoneBoxNeitherDrawsNorCollides) {
    LoadLevel(100);
    const GameObject* object = zone->gameObject();
    EXPECT_FALSE(object->GetComponent<Renderer>()->enabled());
    const auto* box = object->GetComponent<BoxCollider>();
    EXPECT_FALSE(box->enabled());
    // The box goes back to a unit cube at the object's origin, so the transform alone sets the
    // area.
    EXPECT_EQ(box->center, Vec3(0.0f));
    EXPECT_EQ(box->size, Vec3(1.0f));
}

TEST_F(MapGeometryTest, TheZoneTurnsAndScalesTheMap) {
    LoadLevel(100);
    ASSERT_TRUE(MapLevelSettings::Get());
    EXPECT_TRUE(MapLevelSettings::Get()->IsValid());
    EXPECT_NEAR(zone->GetRotation(), 90.0f, 1e-3f);
    // Taken from the x and z of the scale; the turn does not swap them.
    EXPECT_EQ(zone->GetSize(), Vec2(40, 20));
    EXPECT_EQ(zone->GetExtents(), Vec2(20, 10));
    ExpectNear(zone->GetCenter(), Vec3(10, 0, 20));
    // Turned 90 degrees, the zone's local x runs along world -z and its local z along world +x.
    const Vec2 east = MapTool::WorldToMapPos(Vec3(15, 3, 20));  // 5 of the 20 units of local z
    EXPECT_NEAR(east.x, 0.0f, 1e-5f);
    EXPECT_NEAR(east.y, 0.5f, 1e-5f);
    // Map positions are measured against the extents: 10 of 20 gives 0.5, and in the other
    // direction 5 of 10.
    const Vec2 south = MapTool::WorldToMapPos(Vec3(10, 0, 10));  // 10 of the 40 units of local x
    EXPECT_NEAR(south.x, 0.5f, 1e-5f);
    EXPECT_NEAR(south.y, 0.0f, 1e-5f);
    // Local x is 0.5 * 20 = 10 along world -z, so z is 20 - 10. Local z is -1 * 10 along world +x,
    // so x is 10 - 10.
    ExpectNear(MapTool::MapToWorldPos({0.5f, -1.0f}), Vec3(0, 0, 10));
    ExpectNear(MapTool::MapToWorldPos(MapTool::WorldToMapPos(Vec3(3, 0, 7))), Vec3(3, 0, 7));
    // Height plays no part: y is 50 here. In the next check z lies 20.5 from the centre, past the
    // extent of 20.
    EXPECT_TRUE(zone->IsInside(Vec3(19.9f, 50, 20)));
    EXPECT_FALSE(zone->IsInside(Vec3(10, 0, 40.5f)));
}

TEST_F(MapGeometryTest, FogPointsSitOnTheGridAndHalvesGoToTheEvenIndex) {
    // An 8 x 8 zone at the origin and grid points 0..4: one point every 2 world units,
    // every position below exact in floats.
    LoadLevel(4, R"("scale": [8, 1, 8])");
    // The index is (map + 1) * 2 rounded. -0.25 gives 1.5 and 0.25 gives 2.5, both going to 2,
    // while 0.75 gives 3.5 and goes to 4. Rounding halves up would turn 2.5 into 3.
    const struct {
        float mapX;
        int fogX;
    } cases[] = {{-1.0f, 0},  {-0.25f, 2}, {0.25f, 2}, {0.75f, 4},
                 {-0.75f, 0}, {0.3f, 3},   {1.0f, 4},  {0.0f, 2}};
    for (const auto& c : cases) {
        // The negated value on y must land on the mirrored index, 4 - x, which holds because
        // halves go to the even side in both directions.
        const Vector2IData p = MapTool::GetClosestFogPointMap({c.mapX, -c.mapX});
        EXPECT_EQ(p.x, c.fogX) << c.mapX;
        EXPECT_EQ(p.y, 4 - c.fogX) << c.mapX;
    }
    // World positions halfway between two grid points.
    EXPECT_EQ(MapTool::GetClosestFogPoint(Vec3(1, 0, -1)), (Vector2IData{2, 2}));
    EXPECT_EQ(MapTool::GetClosestFogPoint(Vec3(3, 0, -3)), (Vector2IData{4, 0}));
    // 3 of 4 steps is 0.75 of the way, or 0.5 on the scale from -1 to 1; times the extent of 4
    // that is 2 world units.
    EXPECT_EQ(MapTool::GetFogMapPos({3, 1}), Vec2(0.5f, -0.5f));
    EXPECT_EQ(MapTool::GetFogWorldPos({3, 1}), Vec3(2, 0, -2));
    EXPECT_EQ(MapTool::GetCurrentScene(), "MapLevel");
    // Inside means strictly within the box.
    EXPECT_TRUE(zone->IsInside(Vec3(3.99f, 0, -3.99f)));
    EXPECT_FALSE(zone->IsInside(Vec3(4, 0, 0)));
    EXPECT_FALSE(zone->IsInside(Vec3(0, 0, -4)));
}

TEST_F(MapGeometryTest, WithoutValidSettingsEveryAnswerIsZero) {
    // Only the zone is missing. The same world x and z gave a map position of (0, 0.5) with full
    // settings, so the zeros below are not a coincidence.
    LoadLevel(100, kTurnedZone, R"("data": "map/Settings")");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Zone is not defined in MapLevelSettings!"));
    EXPECT_FALSE(log.Contains("Data settings are not defined in MapLevelSettings!"));
    EXPECT_FALSE(MapLevelSettings::Get()->IsValid());
    EXPECT_EQ(MapTool::WorldToMapPos(Vec3(15, 0, 20)), Vec2(0.0f));
    EXPECT_EQ(MapTool::MapToWorldPos({0.5f, 0.5f}), Vec3(0.0f));
    EXPECT_EQ(MapTool::GetClosestFogPoint(Vec3(15, 0, 20)), (Vector2IData{0, 0}));
    EXPECT_EQ(MapTool::GetClosestFogPointMap({0.5f, 0.5f}), (Vector2IData{0, 0}));
    EXPECT_EQ(MapTool::GetFogMapPos({3, 1}), Vec2(0.0f));
    EXPECT_EQ(MapTool::GetFogWorldPos({3, 1}), Vec3(0.0f));

    // The settings object is gone after the next frame, and the conversions must then cope with
    // having no settings at all.
    Destroy(GameObject::Find("Map"));
    Frames(1);
    EXPECT_EQ(MapLevelSettings::Get(), nullptr);
    EXPECT_EQ(MapTool::GetFogMapPos({3, 1}), Vec2(0.0f));
}

TEST_F(MapGeometryTest, SettingsWithoutDataAreReported) {
    LoadLevel(100, kTurnedZone, R"("zone": "zone")");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Data settings are not defined in MapLevelSettings!"));
    EXPECT_EQ(MapTool::GetClosestFogPointMap({0.5f, 0.5f}), (Vector2IData{0, 0}));
}

TEST_F(MapGeometryTest, SetBoundsCoversTheBox) {
    LoadLevel(100);
    // The second vector is the full size, of which x and z count. The zone was 40 x 20 before, so
    // both values must change.
    zone->SetBounds(Bounds(Vec3(1, 2, 3), Vec3(8, 4, 6)));
    ExpectNear(zone->GetCenter(), Vec3(1, 2, 3));
    EXPECT_EQ(zone->GetSize(), Vec2(8, 6));
}

}  // namespace
