/*
 * Lays out a static level of boxes once per process and gives the benchmarks an engine with that
 * level in it. BenchBoxes computes the list of boxes, with AddWall cutting the doorways, and
 * BenchEngine turns each box into a collider object and bakes the navigation mesh over them. Both
 * keep their result in a function-local static, so the first call pays for the building and later
 * callers share one engine, including any change an earlier benchmark made to it.
 */
#include "BenchLevel.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"

#include <filesystem>
#include <memory>
#include <random>

namespace velmoor_bench {

using namespace platform;

namespace {

// Takes walls along x or z only, since a box carries no rotation. The ends must differ, because
// the direction is divided by the length.
void AddWall(std::vector<BenchBox>& boxes, const Vec3& from, const Vec3& to, bool doorway) {
    const Vec3 along = to - from;
    const float length = Vec::Magnitude(along);
    const Vec3 dir = along / length;
    const bool alongX = std::abs(dir.x) > 0.5f;
    auto piece = [&](float a, float b) {
        const Vec3 mid = from + dir * ((a + b) * 0.5f) + Vec3(0, kWallHeight * 0.5f, 0);
        const float len = b - a;
        boxes.push_back(
            {mid, alongX ? Vec3(len, kWallHeight, kWallThickness) : Vec3(kWallThickness, kWallHeight, len)});
    };
    if (!doorway) {
        piece(0.0f, length);
        return;
    }
    // For a 6 m wall the gap starts at 2.4, so the pieces run from 0 to 2.4 and from 3.6 to 6. The
    // opening is as high as the wall.
    const float gapStart = (length - kDoorway) * 0.5f;
    piece(0.0f, gapStart);
    piece(gapStart + kDoorway, length);
}

}  // namespace

Vec3 RoomCentre(int i, int j) {
    return {(static_cast<float>(i) + 0.5f) * kRoom, 0.0f, (static_cast<float>(j) + 0.5f) * kRoom};
}

const std::vector<BenchBox>& BenchBoxes() {
    static const std::vector<BenchBox> boxes = [] {
        std::vector<BenchBox> b;
        const float side = kRoom * kRooms;
        // The slab is 1 m thick and centred at -0.5, which puts its top at y = 0, where walls and
        // furniture stand.
        b.push_back({{side * 0.5f, -0.5f, side * 0.5f}, {side, 1.0f, side}});
        // Eleven lines each way, ten segments to a line. The 40 outer segments are one box each
        // and the 180 inner ones two, 400 wall boxes in all.
        for (int line = 0; line <= kRooms; ++line) {
            const float at = static_cast<float>(line) * kRoom;
            const bool outer = line == 0 || line == kRooms;
            for (int seg = 0; seg < kRooms; ++seg) {
                const float a = static_cast<float>(seg) * kRoom, c = a + kRoom;
                AddWall(b, {a, 0, at}, {c, 0, at}, !outer);
                AddWall(b, {at, 0, a}, {at, 0, c}, !outer);
            }
        }
        // Furniture in three corners of each room, clear of the doorways.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> width(0.5f, 1.4f), height(0.4f, 1.2f);
        // A box is less than 1.4 m wide, so it stays between 1.1 and 2.5 m from the room's centre
        // on each axis: outside the doorway's 0.6 m half width and short of the wall face at 2.9.
        // The corner at +1.8, +1.8 stays empty, and the corner-to-corner path benchmark starts and
        // ends there.
        const Vec3 corners[3] = {{-1.8f, 0, -1.8f}, {1.8f, 0, -1.8f}, {-1.8f, 0, 1.8f}};
        for (int i = 0; i < kRooms; ++i)
            for (int j = 0; j < kRooms; ++j)
                for (const Vec3& corner : corners) {
                    const Vec3 size(width(rng), height(rng), width(rng));
                    b.push_back({RoomCentre(i, j) + corner + Vec3(0, size.y * 0.5f, 0), size});
                }
        return b;
    }();
    return boxes;
}

Engine& BenchEngine() {
    static std::unique_ptr<Engine> engine = [] {
        Debug::SetConsoleEnabled(false);
        const auto home = std::filesystem::temp_directory_path() / "velmoor-bench-home";
        std::filesystem::remove_all(home);
        AppPaths::SetHome(home.string());
        auto e = std::make_unique<Engine>();
        e->AddSystem(std::make_unique<PhysicsSystem>());
        auto* nav = e->AddSystem(std::make_unique<NavigationSystem>());
        int n = 0;
        for (const BenchBox& box : BenchBoxes()) {
            GameObject* g = GameObject::Create("Box" + std::to_string(n++));
            g->SetStatic(true);
            g->transform()->SetPosition(box.centre);
            g->AddComponent<BoxCollider>()->size = box.size;
        }
        e->activeScene().settings()["navigation"] = {
            {"cellSize", 0.15},
            {"cellHeight", 0.1},
            {"tileSize", 96},
            {"agents",
             {{{"id", 0}, {"radius", 0.3}, {"height", 1.8}, {"stepHeight", 0.4}, {"maxSlope", 45}}}}};
        // With the cache off the mesh is baked anew. The boxes and the navigation settings must be
        // in the scene before this bake.
        nav->useCache = false;
        nav->Bake(e->activeScene());
        e->RunFrames(5, 0.02);  // settles the static objects in the physics world
        return e;
    }();
    return *engine;
}

}  // namespace velmoor_bench
