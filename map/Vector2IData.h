#pragma once
// A point of the fog grid, the key of every scene's revealed-fog map.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct Vector2IData {
    int32_t x = 0;
    int32_t y = 0;

    // "[x, y]"
    std::string ToString() const;
    friend bool operator==(const Vector2IData&, const Vector2IData&) = default;
};

template <>
struct std::hash<Vector2IData> {
    size_t operator()(const Vector2IData& p) const noexcept {
        const uint64_t key = uint64_t{static_cast<uint32_t>(p.x)} << 32 | static_cast<uint32_t>(p.y);
        // Folded, so that where size_t has 32 bits (phones) both coordinates still count.
        return static_cast<size_t>(key ^ key >> 32);
    }
};
