#pragma once
// The one random source of the platform's uniform draws. Seeded by --seed, so a
// headless run with a seed and an input script plays the same every time.

#include "platform/math/Math.h"

#include <cstdint>

namespace platform {

class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static Vec3 insideUnitSphere();
    static Vec2 insideUnitCircle();
    static Vec3 onUnitSphere();
    static Quat rotation();
    // The seed given last (the run's --seed), for the generators of effects below.
    static uint32_t seed();
};

// A generator of its own for effects that must not take numbers from the game's
// source (dust, flickering lamps), so adding one changes no seeded outcome of
// play. Seeded from the run's seed and where the effect stands, effects placed
// apart differ and a seeded run replays them. Cheap (xorshift32).
class RandomStream {
public:
    RandomStream() = default;
    RandomStream(uint32_t runSeed, const Vec3& place);
    float value();  // [0, 1)
    float Range(float minInclusive, float maxInclusive);

private:
    uint32_t state_ = 0x9E3779B9u;
};

}  // namespace platform
