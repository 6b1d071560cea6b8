#pragma once
// One tile of a sliding tile puzzle: where it is on the board now, where it belongs,
// and its slide to a new square. The tile objects are placed by hand in the level;
// the board only swaps their squares.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"

class Puzzle;

class Block : public platform::Behaviour {
public:
    platform::Vec2i coord{0};          // the square the tile is on now
    platform::Vec2i startingCoord{0};  // its home square
    platform::Ref<Puzzle> miPuzz;      // the board it belongs to

    void Init(platform::Vec2i start);
    // Slides the tile to a local position over `duration` seconds, then tells the board.
    void MoveToPosition(const platform::Vec3& target, float duration);
    // The tile's tap (or use) event.
    void DaleClick();
    bool IsAtStartingCoord() const { return coord == startingCoord; }

private:
    platform::Routine AnimateMove(platform::Vec3 target, float duration);
};
