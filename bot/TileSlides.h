#pragma once
// Plans the slides that bring a sliding tile board home, as a player works it out:
// a search deepened one slide at a time, bounded by how far the tiles stand from
// their homes, which finds a shortest plan. The boards in the game are shuffled by a
// few dozen random moves, well within its reach.

#include <vector>

// `homes[square]` is the home square of whatever stands on `square` (squares row by
// row, the hole included) on a board `side` squares wide, the hole on `hole`.
// Returns the squares whose tile to slide into the hole, in order; empty when the
// board is home or needs more than `maxSlides` slides.
std::vector<int> PlanSlides(std::vector<int> homes, int side, int hole, int maxSlides = 40);
