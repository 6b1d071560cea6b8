#pragma once
// The graphics quality level the game asks for: 0 (lowest) to 2 (highest). The
// settings pages switch between 0 and 2; a run starts at the highest level.

namespace platform {

class QualitySettings {
public:
    static constexpr int kLowest = 0;
    static constexpr int kHighest = 2;

    static int GetQualityLevel();
    // Clamped to kLowest..kHighest.
    static void SetQualityLevel(int level);
};

}  // namespace platform
