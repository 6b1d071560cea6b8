// The level's navigation mesh: baked on load, kept in the cache, and its path,
// edge and sample queries.
#include "NavFixture.h"
#include "platform/core/AppPaths.h"
#include "platform/nav/NavMesh.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// Loads small levels and checks the navigation mesh each one gets, through the static NavMesh
// queries and through the record of the last bake. Load either bakes a mesh or takes it from a
// cache file named after the scene, and lastBake then tells which it was. Tests that load the same
// scene twice depend on the file the earlier load left behind, so the order of their loads
// matters.
class NavMeshTest : public velmoor_test::NavTest {
protected:
    std::string CacheFile(const std::string& scene) const {
        return AppPaths::DataDir() + "/navmesh/" + scene + ".navcache";
    }
};

TEST_F(NavMeshTest, APathGoesRoundTheWallThroughTheDoorway) {
    ASSERT_TRUE(Load("Rooms"));
    ASSERT_TRUE(nav->lastBake().built);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // At least the start, a corner on each side of the wall and the goal.
    ASSERT_GE(path.corners.size(), 4u);
    EXPECT_NEAR(path.corners.front().x, 0.0f, 0.1f);
    EXPECT_NEAR(path.corners.front().z, -5.0f, 0.1f);
    EXPECT_NEAR(path.corners.back().z, 5.0f, 0.1f);
    // The corners in between hug the doorway's west jamb, just clear of it.
    for (size_t i = 1; i + 1 < path.corners.size(); ++i) {
        EXPECT_NEAR(path.corners[i].x, 6.3f, 0.25f) << i;
        // The wall's faces are at z = -0.2 and 0.2 and the mesh keeps 0.3 m away, which puts the
        // two corners near -0.5 and 0.5. The tolerance of 0.6 takes in both.
        EXPECT_NEAR(path.corners[i].z, 0.0f, 0.6f) << i;
        EXPECT_NEAR(path.corners[i].y, 0.0f, 0.15f) << i;
    }
}

TEST_F(NavMeshTest, AcrossAGridOfRoomsThePathIsAShortestOne) {
    // 3 x 3 rooms of 6 m, a 1.2 m doorway in the middle of every inner wall: every
    // staircase of doorways from one corner room to the other is equally short.
    Json objects = Json::array({StaticBox("Floor", {9, -0.5f, 9}, {18, 1, 18})});
    for (int line = 0; line <= 3; ++line)
        for (int seg = 0; seg < 3; ++seg) {
            const float at = 6.0f * static_cast<float>(line), from = 6.0f * static_cast<float>(seg);
            const bool outer = line == 0 || line == 3;
            // An inner wall leaves 6 - 1.2 = 4.8 m, two pieces of 2.4 m. The second starts at 2.4
            // + 1.2 = 3.6, so in the first segment the gap runs from 2.4 to 3.6, centred on 3.
            // Outer walls are one full piece.
            const float piece = outer ? 6.0f : 2.4f;
            for (float start : outer ? std::vector<float>{0.0f} : std::vector<float>{0.0f, 3.6f}) {
                const float mid = from + start + piece * 0.5f;
                // The same numbers serve both directions: swapping x and z turns a wall along x
                // into one along z.
                objects.push_back(StaticBox("WallX", {mid, 1.5f, at}, {piece, 3, 0.2f}));
                objects.push_back(StaticBox("WallZ", {at, 1.5f, mid}, {0.2f, 3, piece}));
            }
        }
    ASSERT_TRUE(Load("Grid", objects));
    auto length = [](const NavMeshPath& p) {
        float sum = 0.0f;
        for (size_t i = 1; i < p.corners.size(); ++i) sum += Vec::Distance(p.corners[i - 1], p.corners[i]);
        return sum;
    };
    NavMeshPath path;
    // Centre to a door 3 m, three door-to-door diagonals, a door to the far centre 3 m.
    const float staircase = 6.0f + 3.0f * std::sqrt(18.0f);
    // Both diagonals of the grid, and the first one backwards, so that the result cannot hinge on
    // one direction of search.
    for (const auto& [a, b] :
         {std::pair{Vec3(3, 0, 3), Vec3(15, 0, 15)}, std::pair{Vec3(15, 0, 3), Vec3(3, 0, 15)},
          std::pair{Vec3(15, 0, 15), Vec3(3, 0, 3)}}) {
        ASSERT_TRUE(NavMesh::CalculatePath(a, b, NavMesh::kAllAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        EXPECT_LE(length(path), staircase + 0.05f) << "from " << a.x << "," << a.z;
        EXPECT_GT(length(path), staircase - 1.5f) << "corners are cut at the door jambs, no more";
    }
}

TEST_F(NavMeshTest, UnreachableAndOffMeshQueries) {
    // A closed box room in the north half: its inside cannot be reached.
    Json objects = Level();
    // The four walls enclose x from -7 to -3 and z from 2 to 6, with the goal in the middle.
    objects.push_back(StaticBox("BoxN", {-5, 1.5f, 6}, {4, 3, 0.2f}));
    objects.push_back(StaticBox("BoxS", {-5, 1.5f, 2}, {4, 3, 0.2f}));
    objects.push_back(StaticBox("BoxW", {-7, 1.5f, 4}, {0.2f, 3, 4}));
    objects.push_back(StaticBox("BoxE", {-3, 1.5f, 4}, {0.2f, 3, 4}));
    ASSERT_TRUE(Load("Closed", objects));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {-5, 0, 4}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // Outside the box the mesh ends 0.3 m from the outer faces, about 2.4 m from the goal, so a
    // last corner within 1 m would lie inside.
    EXPECT_GT(Vec::Distance(path.corners.back(), {-5, 0, 4}), 1.0f) << "ends short of the goal";

    // The path still holds the partial result from above; a failed query has to clear the corners
    // and not leave old ones behind.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -50}, {0, 0, 5}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, 0, path)) << "no area allowed";
}

TEST_F(NavMeshTest, ClosestEdgeAndSamplePosition) {
    ASSERT_TRUE(Load("Rooms"));
    NavMeshHit hit;
    // 1.5 m south of the wall, whose face is at z = -0.2; the mesh stops 0.3 m short of it.
    ASSERT_TRUE(NavMesh::FindClosestEdge({0, 0, -1.5f}, hit, NavMesh::kAllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.distance, 1.0f, 0.12f);
    EXPECT_NEAR(hit.position.z, -0.5f, 0.12f);
    // The normal points away from the wall, back towards the mesh, which is -z on this side.
    EXPECT_LT(hit.normal.z, -0.9f);

    // The point floats 1 m above the floor, so the distance found is all height. At 5 m up the
    // floor is out of the 2 m reach, and the hit flag left by the earlier query must be reset.
    ASSERT_TRUE(NavMesh::SamplePosition({2, 1.0f, -3}, hit, 2.0f, NavMesh::kAllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
    EXPECT_NEAR(hit.distance, 1.0f, 0.15f);
    EXPECT_FALSE(NavMesh::SamplePosition({2, 5.0f, -3}, hit, 2.0f, NavMesh::kAllAreas));
    EXPECT_FALSE(hit.hit);
}

TEST_F(NavMeshTest, AnUnchangedLevelLoadsItsMeshFromTheCache) {
    ASSERT_TRUE(Load("Rooms"));
    EXPECT_FALSE(nav->lastBake().fromCache);
    ASSERT_TRUE(std::filesystem::exists(CacheFile("Rooms")));
    // A copy, because the next Load replaces the record it is compared with.
    const auto baked = nav->lastBake();

    ASSERT_TRUE(Load("Rooms"));
    EXPECT_TRUE(nav->lastBake().fromCache);
    EXPECT_EQ(nav->lastBake().polygons, baked.polygons);
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);

    // Moving a wall is a different level: baked again.
    Json moved = Level();
    moved[2]["position"] = {9.5f, 1.5f, 0};
    // The scene name, and with it the cache file's name, is unchanged; only the content can tell
    // the levels apart.
    ASSERT_TRUE(Load("Rooms", moved));
    EXPECT_FALSE(nav->lastBake().fromCache);
    // And so are other agent settings.
    Json wider = Settings();
    wider["navigation"]["agents"][0]["radius"] = 0.4;
    // The moved level was baked just before, so the radius is the only thing that differs from the
    // cached mesh.
    ASSERT_TRUE(Load("Rooms", moved, wider));
    EXPECT_FALSE(nav->lastBake().fromCache);
}

TEST_F(NavMeshTest, ADamagedCacheFileIsIgnoredAndBakedAgain) {
    ASSERT_TRUE(Load("Rooms"));
    const auto size = std::filesystem::file_size(CacheFile("Rooms"));
    {
        // Opening for both reading and writing keeps the rest of the file; writing alone would
        // empty it. The length stays the same, so only the content gives the damage away. The
        // block closes the file before the level loads again.
        std::fstream f(CacheFile("Rooms"), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(size / 2));
        f.put('\x5a').put('\xa5').put('\x5a');
    }
    ASSERT_TRUE(Load("Rooms"));
    EXPECT_FALSE(nav->lastBake().fromCache);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMesh:: the cached navigation mesh of scene 'Rooms' (" +
                                                    CacheFile("Rooms") + ") is damaged; baking it again."));
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::kAllAreas, path));

    std::filesystem::resize_file(CacheFile("Rooms"), 10);  // cut short
    ASSERT_TRUE(Load("Rooms"));
    EXPECT_FALSE(nav->lastBake().fromCache);
    EXPECT_TRUE(nav->lastBake().built);
}

TEST_F(NavMeshTest, BadSettingsAreReportedAndDefaultsUsed) {
    Json settings = Settings();
    settings["navigation"]["agents"][0]["radius"] = "wide";
    ASSERT_TRUE(Load("Rooms", Level(), settings));
    // The message counts agents from 1, so index 0 in the settings is reported as agent 1.
    EXPECT_THAT(log.Messages(LogLevel::Error),
                testing::Contains("NavMesh:: " + content->str() +
                                  "/scenes/Rooms.json: settings 'navigation', agent 1, field "
                                  "'radius': expected a number of at least 0.01, got a string "
                                  "\"wide\"; using 0.5."));
    EXPECT_TRUE(nav->lastBake().built);
}

TEST_F(NavMeshTest, ALevelWithoutStaticGeometryHasNoMesh) {
    Json objects = Level();
    // Iterating by reference is what changes the objects in place. A level without a mesh still
    // loads; it is the queries that fail.
    for (Json& o : objects) o["static"] = false;
    ASSERT_TRUE(Load("Loose", objects));
    EXPECT_FALSE(nav->lastBake().built);
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::kAllAreas, path));
}

}  // namespace
