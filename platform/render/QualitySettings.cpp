/*
 * Holds one quality level for the whole program, clamped whenever it is set.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace platform {

namespace {
int level = QualitySettings::kHighest;
}

int QualitySettings::GetQualityLevel() {
    return level;
}

void QualitySettings::SetQualityLevel(int newLevel) {
    level = std::clamp(newLevel, kLowest, kHighest);
}

}  // namespace platform
