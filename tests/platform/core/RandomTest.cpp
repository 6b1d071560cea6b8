/*
 * Checks that reseeding repeats the same draws, that integer draws leave out the upper bound while
 * float draws may reach it, and that an empty or reversed integer range returns its first
 * argument.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace platform;

TEST(RandomSource, ASeedReplaysTheSameDrawsWithinTheirRanges) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::Range(-3, 4)));
            out.push_back(Random::Range(2.0f, 2.5f));
        }
        return out;
    };
    Random::InitState(7);
    const std::vector<float> first = draw();
    Random::InitState(7);
    EXPECT_EQ(draw(), first);
    // Draws alternate, so even slots hold integers and odd slots hold floats.
    for (size_t i = 0; i < first.size(); i += 2) {
        EXPECT_GE(first[i], -3.0f);
        EXPECT_LT(first[i], 4.0f);
        EXPECT_GE(first[i + 1], 2.0f);
        EXPECT_LE(first[i + 1], 2.5f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
    EXPECT_EQ(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1),
              std::numeric_limits<int>::min());
}

}  // namespace
