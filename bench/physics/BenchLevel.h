#pragma once
// The benchmark level: 60 x 60 m, a 10 x 10 grid of 6 m rooms with 3 m walls,
// every inner wall with a 1.2 m doorway in its middle, and three furniture boxes
// in each room (300 in all). Everything is static. Built the same way every run.

#include "platform/math/Math.h"

#include <vector>

namespace platform {
class Engine;
}

namespace velmoor_bench {

struct BenchBox {
    platform::Vec3 centre;
    platform::Vec3 size;
};

constexpr int kRooms = 10;     // per side
constexpr float kRoom = 6.0f;  // metres
constexpr float kWallHeight = 3.0f;
constexpr float kWallThickness = 0.2f;
constexpr float kDoorway = 1.2f;

// Floor, walls and furniture.
const std::vector<BenchBox>& BenchBoxes();
// Centre of room (i, j) at floor height.
platform::Vec3 RoomCentre(int i, int j);

// One engine for the whole benchmark run, with physics and navigation installed,
// the level built as static objects and its navigation mesh baked.
platform::Engine& BenchEngine();

}  // namespace velmoor_bench
