/*
 * Random's draws all advance one shared mt19937, so an added, dropped or reordered call changes
 * every later result of a seeded run. InitState restarts that sequence and records the seed.
 * RandomStream keeps a small state of its own and leaves the shared generator untouched.
 */
#include "platform/core/Random.h"

#include <cmath>
#include <cstring>
#include <random>

namespace platform {

namespace {
// mt19937 is fully specified by the standard, so a seed gives the same sequence on
// every platform; the mappings below are ours for the same reason.
constexpr uint32_t kDefaultSeed = 0x5eed1234u;
uint32_t& LastSeed() {
    static uint32_t seed = kDefaultSeed;
    return seed;
}
std::mt19937& Generator() {
    static std::mt19937 gen(kDefaultSeed);
    return gen;
}
// The divisor is the generator's largest output, so exactly 1.0 can come up.
double Unit() {
    return static_cast<double>(Generator()()) / 4294967295.0;
}  // [0, 1]
}  // namespace

void Random::InitState(uint32_t seed) {
    LastSeed() = seed;
    Generator().seed(seed);
}

uint32_t Random::seed() {
    return LastSeed();
}

// Mixes the raw bits of the position, so the slightest difference in a coordinate changes the
// starting state.
RandomStream::RandomStream(uint32_t runSeed, const Vec3& place) {
    uint32_t bits[3];
    std::memcpy(bits, &place, sizeof bits);
    state_ ^= runSeed * 0x9E3779B1u ^ bits[0] * 0x85EBCA77u ^ bits[1] * 0xC2B2AE3Du ^ bits[2] * 0x27D4EB2Fu;
    // Xorshift never leaves zero: every later value would be 0.
    if (state_ == 0) state_ = 1;
}

float RandomStream::value() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, just below
    // 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since INT_MIN to INT_MAX would overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw uniform over the span.
    const uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    // For a span of 10 the limit is 4294967290: the six draws from there up are thrown away, as
    // they would favour the results 0 to 5.
    uint64_t r;
    do {
        r = Generator()();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * Unit());
}

float Random::value() {
    return static_cast<float>(Unit());
}

// Points in the corners of the cube are redrawn; pulling them in instead would crowd the
// directions of the corners. The number of draws used therefore varies.
Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        Vec2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vec3 Random::onUnitSphere() {
    for (;;) {
        Vec3 v = insideUnitSphere();
        const float m = std::sqrt(glm::dot(v, v));
        // Redraws points too near the centre to be divided by their length accurately.
        if (m > 1e-4f) return v / m;
    }
}

Quat Random::rotation() {
    return Rotation::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace platform
