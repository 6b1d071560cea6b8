// Levels built from their files and loaded with their scene: what the plans make
// (floors with their tags, doorways, windows, a low ceiling, a loft), how the faces
// sit on the solids and tile at the size the level gives, the lights and placed
// templates in the scene's ids, and the navigation mesh and its cache following
// the level file.
#include "LevelFixture.h"
#include "platform/core/Transform.h"
#include "platform/level/Level.h"
#include "platform/level/LevelLight.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"
#include "platform/render/LightFlicker.h"
#include "platform/render/MeshRenderer.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace platform;

namespace {

// Holds references, to show that scene objects and level objects reach each other.
class Keeper : public Behaviour {
public:
    Ref<GameObject> one;
    std::vector<Ref<GameObject>> many;
};

}  // namespace

VELMOOR_COMPONENT(Keeper, Behaviour) {
    type.Field("one", &Keeper::one).Field("many", &Keeper::many);
}

namespace {

// Two rooms of 3 x 3 m joined by a doorway 2 m high, a window 3 m wide and 1 to 2 m
// up in the east wall, the east room under a 2 m ceiling, and a loft 1.5 m up along
// the north side of the west room.
constexpr const char* kTwoRooms = R"(cell 1
height 3
ceilings Paint
tiling Paint 2 0.5
wall # material=Paint
floor a tag=Madera material=Paint
floor b tag=Moqueta material=Tiles ceiling=2 name=Low
floor u tag=Madera material=Paint ceiling=none
door D height=2
window W sill=1 top=2

storey Ground
#########
#aaa#bbbW
#aaaDbbbW
#aaa#bbbW
#########

storey Loft elevation=1.5 origin=1,-1
uuu
)";

using velmoor_test::LevelTest;

const Vec3 kDown{0, -1, 0}, kUp{0, 1, 0}, kEast{1, 0, 0};

TEST_F(LevelTest, RaysMeetTheFloorsWallsOpeningsAndCeilingsWhereThePlanPutsThem) {
    ASSERT_EQ(Load(kTwoRooms), "");
    const struct {
        const char* what;
        Vec3 from, direction;
        const char* object;  // nullptr: nothing within 20 m
        const char* tag;
        const char* storey;
        float distance;
    } rays[] = {
        {"the west room's floor", {2.5f, 1, -3.5f}, kDown, "Floor", "Madera", "Ground", 1.0f},
        {"the east room's floor, named", {6.5f, 1, -2.5f}, kDown, "Low", "Moqueta", "Ground", 1.0f},
        {"the east room's low ceiling", {6.5f, 1, -2.5f}, kUp, "Low", "Untagged", "Ground", 1.0f},
        {"the west room's ceiling", {2.5f, 1, -3.5f}, kUp, "Ceiling", "Untagged", "Ground", 2.0f},
        {"through the doorway and the window", {2.5f, 1.5f, -2.5f}, kEast, nullptr, nullptr, nullptr, 0.0f},
        {"through the doorway onto the sill",
         {2.5f, 0.5f, -2.5f},
         kEast,
         "Walls",
         "Untagged",
         "Ground",
         5.5f},
        {"onto the lintel", {2.5f, 2.5f, -2.5f}, kEast, "Walls", "Untagged", "Ground", 1.5f},
        {"onto the wall beside the doorway", {2.5f, 1, -1.5f}, kEast, "Walls", "Untagged", "Ground", 1.5f},
        {"onto the loft", {2.5f, 2.5f, -1.5f}, kDown, "Floor", "Madera", "Loft", 1.0f},
        {"onto the loft's underside", {2.5f, 1, -1.5f}, kUp, "Floor", "Madera", "Loft", 0.4f},
    };
    for (const auto& ray : rays) {
        SCOPED_TRACE(ray.what);
        RaycastHit hit;
        const bool hits = Physics::Raycast(ray.from, ray.direction, hit, 20.0f);
        ASSERT_EQ(hits, ray.object != nullptr);
        if (!hits) continue;
        const GameObject* go = hit.collider->gameObject();
        EXPECT_EQ(go->name(), ray.object);
        EXPECT_EQ(go->tag(), ray.tag);
        EXPECT_EQ(go->transform()->parent()->gameObject()->name(), ray.storey);
        EXPECT_NEAR(hit.distance, ray.distance, 1e-4f);
    }
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// Every face of the level, one rectangle each.
struct Face {
    const GameObject* owner;
    Vec3 a, b, c, d;  // corners: bottom-left, top-left, top-right, bottom-right seen from the front
    Vec3 normal;
    Vec2 uvA, uvB, uvD;
};

std::vector<Face> Faces() {
    std::vector<Face> faces;
    for (const MeshRenderer* r : GameObject::Find("L")->GetComponentsInChildren<MeshRenderer>()) {
        const Mesh& m = *r->mesh();
        for (size_t i = 0; i + 3 < m.vertices.size(); i += 4)
            faces.push_back({r->gameObject(), m.vertices[i], m.vertices[i + 1], m.vertices[i + 2],
                             m.vertices[i + 3], m.normals[i], m.uv[i], m.uv[i + 1], m.uv[i + 3]});
    }
    return faces;
}

TEST_F(LevelTest, EveryFaceLiesOnItsSolidFacingOutAndTilesAtTheLevelsSize) {
    ASSERT_EQ(Load(kTwoRooms), "");
    const std::vector<Face> faces = Faces();
    ASSERT_FALSE(faces.empty());
    float westFloor = 0.0f;
    for (const Face& f : faces) {
        const Vec3 centre = (f.a + f.c) * 0.5f;
        SCOPED_TRACE(f.owner->name() + " face at " + std::to_string(centre.x) + ", " +
                     std::to_string(centre.y) + ", " + std::to_string(centre.z));
        // Just in front of the face, a ray back meets the solid it belongs to.
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(centre + f.normal * 0.05f, -f.normal, hit, 0.1f));
        EXPECT_NEAR(hit.distance, 0.05f, 1e-4f);
        EXPECT_NEAR(glm::dot(glm::cross(f.b - f.a, f.d - f.a), f.normal),
                    glm::length(f.b - f.a) * glm::length(f.d - f.a), 1e-3f)
            << "wound clockwise seen from the front";
        // Paint repeats every 2 m across and 0.5 m up; Tiles draws its picture 4 x 2
        // times over a texture unit, so its coordinates are a quarter and a half of
        // the metres it covers.
        const bool tiles =
            f.owner->GetComponent<MeshRenderer>()->sharedMaterial()->path() == "materials/Tiles";
        const Vec2 metresPerUnit = tiles ? Vec2(4.0f, 2.0f) : Vec2(2.0f, 0.5f);
        EXPECT_NEAR(std::abs(f.uvD.x - f.uvA.x) * metresPerUnit.x, glm::length(f.d - f.a), 1e-3f);
        EXPECT_NEAR(std::abs(f.uvB.y - f.uvA.y) * metresPerUnit.y, glm::length(f.b - f.a), 1e-3f);
        if (f.owner->name() == "Floor" && f.normal.y > 0.5f && centre.y < 0.5f)
            westFloor += glm::length(f.b - f.a) * glm::length(f.d - f.a);
    }
    EXPECT_FLOAT_EQ(westFloor, 10.0f) << "the west room and the doorway";
    const Level* level = GameObject::Find("L")->GetComponent<Level>();
    // Walls, three floors, two ceilings: one mesh each whatever the number of cells.
    EXPECT_EQ(level->drawCalls, 6);
    EXPECT_EQ(level->triangles, static_cast<int>(faces.size()) * 2);
}

// Whether some face covers `point` facing `normal`.
bool Shows(const std::vector<Face>& faces, const Vec3& point, const Vec3& normal) {
    return std::any_of(faces.begin(), faces.end(), [&](const Face& f) {
        if (glm::distance(f.normal, normal) > 1e-4f || std::abs(glm::dot(point - f.a, normal)) > 1e-4f)
            return false;
        const Vec3 across = f.d - f.a, up = f.b - f.a, p = point - f.a;
        const float u = glm::dot(p, across) / glm::dot(across, across),
                    v = glm::dot(p, up) / glm::dot(up, up);
        return u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
    });
}

TEST_F(LevelTest, StoreysShowTheirUndersidesAndTopsOnlyWhereNothingMeetsThem) {
    ASSERT_EQ(Load(R"(cell 1
height 3
ceilings Paint
wall # material=Paint
floor a material=Paint
floor u material=Paint ceiling=none

storey Ground
####
#aa#
####

storey Upper elevation=3
####
#aa#
####

storey Loft elevation=1.5 origin=1,-1
u
)"),
              "");
    const std::vector<Face> faces = Faces();
    const struct {
        const char* what;
        Vec3 point, normal;
        bool shows;
    } rows[] = {
        {"the loft's underside, over the room", {1.5f, 1.4f, -1.5f}, kDown, true},
        {"the loft's edge", {2.0f, 1.45f, -1.5f}, kEast, true},
        {"the room's ceiling", {2.5f, 3.0f, -1.5f}, kDown, true},
        {"the upper floor's underside, on that ceiling", {2.5f, 2.9f, -1.5f}, kDown, false},
        {"the lower wall's top, under the upper wall", {0.5f, 3.0f, -1.5f}, kUp, false},
        {"the upper wall's bottom, on the lower wall", {0.5f, 2.9f, -1.5f}, kDown, false},
        {"the upper wall's top, with nothing above", {0.5f, 6.0f, -1.5f}, kUp, true},
    };
    for (const auto& row : rows) EXPECT_EQ(Shows(faces, row.point, row.normal), row.shows) << row.what;
}

TEST_F(LevelTest, LightsAndPlacedTemplatesJoinTheScenesIdsAndTakeItsOverrides) {
    ASSERT_EQ(Load(R"(cell 1
ceilings Paint
wall # material=Paint
floor a tag=Madera material=Paint
light L spot color=1,0.5,0.25 intensity=2 range=5 angle=50 drop=0.5 hum off name=Lamp id=lamp
mark c template=Chair rotation=90 y=0.25 id=chair
mark p name=Waypoint id=wp

storey Ground
#####
#aLa#
#cap#
#####

place Chair at=10,0,10 rotation=0,45,0 name=Spare id=spare
)",
                   R"({"level": "L", "overrides": {"chair": {"name": "Armchair",
                        "components": [{"type": "Keeper", "fields": {"one": "keeper"}}]}}})",
                   R"({"name": "Keeper", "id": "keeper", "components": [{"type": "Keeper",
                        "fields": {"one": "lamp", "many": ["chair", "wp", "spare"]}}]})"),
              "");
    GameObject* lamp = GameObject::Find("Lamp");
    GameObject* chair = GameObject::Find("Armchair");
    ASSERT_TRUE(lamp && chair);
    const Keeper* keeper = GameObject::Find("Keeper")->GetComponent<Keeper>();
    EXPECT_EQ(keeper->one.get(), lamp);
    ASSERT_EQ(keeper->many.size(), 3u);
    EXPECT_EQ(keeper->many[0].get(), chair);
    EXPECT_EQ(keeper->many[1]->name(), "Waypoint");
    EXPECT_EQ(keeper->many[2]->name(), "Spare");
    EXPECT_EQ(chair->GetComponent<Keeper>()->one.get(), keeper->gameObject())
        << "a level object refers to the scene";

    // Marks stand on their cell's centre, lights hang under its ceiling.
    EXPECT_NEAR(glm::distance(chair->transform()->position(), Vec3(1.5f, 0.25f, -2.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(chair->transform()->forward(), kEast), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(keeper->many[1]->transform()->position(), Vec3(3.5f, 0, -2.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(keeper->many[2]->transform()->position(), Vec3(10, 0, 10)), 0.0f, 1e-5f);
    EXPECT_NEAR(keeper->many[2]->transform()->eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(lamp->transform()->position(), Vec3(2.5f, 2.5f, -1.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(lamp->transform()->forward(), kDown), 0.0f, 1e-5f);
    const Light* light = lamp->GetComponent<Light>();
    EXPECT_EQ(light->type, LightType::Spot);
    EXPECT_FALSE(light->enabled());
    EXPECT_EQ(light->color, Color(1, 0.5f, 0.25f));
    EXPECT_FLOAT_EQ(light->intensity, 2.0f);
    EXPECT_FLOAT_EQ(light->range, 5.0f);
    EXPECT_FLOAT_EQ(light->spotAngle, 50.0f);
    EXPECT_TRUE(lamp->GetComponent<LevelLight>()->hums);
    EXPECT_NE(lamp->GetComponent<LightFlicker>(), nullptr) << "a humming lamp flickers";
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// Two 3 x 3 m rooms joined by a doorway two cells wide, or not at all.
std::string Rooms(char doorway) {
    return std::string(R"(cell 1
height 3
ceilings Paint
wall # material=Paint
floor a material=Paint
door D height=2.4

storey Ground
#########
#aaa)") + doorway +
           "aaa#\n#aaa" + doorway + "aaa#\n#aaa#aaa#\n#########\n";
}

TEST_F(LevelTest, TheNavigationMeshFollowsTheLevelAndItsCacheTheLevelFile) {
    const Vec3 west(2.5f, 0, -3.5f), east(6.5f, 0, -3.5f);  // either side of the wall below the doorway
    NavMeshPath path;
    ASSERT_EQ(Load(Rooms('D')), "");
    EXPECT_TRUE(nav->lastBake().built);
    EXPECT_FALSE(nav->lastBake().fromCache);
    ASSERT_TRUE(NavMesh::CalculatePath(west, east, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(std::any_of(path.corners.begin(), path.corners.end(), [](const Vec3& c) {
        return c.z > -3.0f;
    })) << "round by the doorway";

    ASSERT_EQ(Load(Rooms('D')), "");
    EXPECT_TRUE(nav->lastBake().fromCache) << "the same file";

    ASSERT_EQ(Load(Rooms('#')), "");
    EXPECT_FALSE(nav->lastBake().fromCache) << "the doorway walled up";
    ASSERT_TRUE(NavMesh::CalculatePath(west, east, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

}  // namespace
