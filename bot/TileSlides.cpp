/*
 * Finds a shortest list of slides by iterative deepening: PlanSlides repeats a depth-first search,
 * raising the slide limit until the board is home or the limit passes maxSlides.
 */
#include "bot/TileSlides.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

struct Search {
    // Refers to PlanSlides' own copy, which the search rearranges in place.
    std::vector<int>& homes;
    int side;
    int holeHome;
    std::vector<int> slides;

    int Distance(int square, int home) const {
        return std::abs(square % side - home % side) + std::abs(square / side - home / side);
    }
    int Remaining() const {
        int sum = 0;
        // The hole is left out because one slide moves one tile by one square; the sum therefore
        // never exceeds the slides still needed.
        for (int square = 0; square < static_cast<int>(homes.size()); ++square)
            if (homes[square] != holeHome) sum += Distance(square, homes[square]);
        return sum;
    }
    // Depth-first within `bound`; the smallest estimate over it comes back in `over`.
    bool Deepen(int hole, int from, int done, int remaining, int bound, int& over) {
        const int estimate = done + remaining;
        if (estimate > bound) {
            over = std::min(over, estimate);
            return false;
        }
        if (remaining == 0) return true;
        const int x = hole % side, y = hole / side;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
            const int nx = x + step[0], ny = y + step[1];
            if (nx < 0 || ny < 0 || nx >= side || ny >= side) continue;
            const int tile = ny * side + nx;
            if (tile == from) continue;  // straight back undoes the last slide
            const int home = homes[tile];
            // One tile moves one square, so this is +1 or -1 and spares a full recount.
            const int change = Distance(hole, home) - Distance(tile, home);
            std::swap(homes[hole], homes[tile]);
            slides.push_back(tile);
            if (Deepen(tile, hole, done + 1, remaining + change, bound, over)) return true;
            slides.pop_back();
            // Undoes the slide so the next direction starts from the same board.
            std::swap(homes[hole], homes[tile]);
        }
        return false;
    }
};

}  // namespace

std::vector<int> PlanSlides(std::vector<int> homes, int side, int hole, int maxSlides) {
    const int squares = side * side;
    if (side <= 0 || homes.size() != static_cast<size_t>(squares) || hole < 0 || hole >= squares) return {};
    Search search{homes, side, homes[static_cast<size_t>(hole)], {}};
    const int remaining = search.Remaining();
    for (int bound = remaining; bound <= maxSlides;) {
        int over = std::numeric_limits<int>::max();
        if (search.Deepen(hole, -1, 0, remaining, bound, over)) return search.slides;
        // The smallest estimate that went over is the next limit worth trying, so no shorter plan
        // is skipped.
        bound = over;
    }
    return {};
}
