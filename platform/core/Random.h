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
};

}  // namespace platform
