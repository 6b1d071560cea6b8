/*
 * Computes how many screen pixels one canvas unit covers, logging an error and using 1 when a
 * setting that must be positive is not.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

#include <cmath>

namespace platform {

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        if (scaleFactor > 0.0f) return scaleFactor;
        Debug::LogError("CanvasScaler:: scaleFactor of '" + objectName() + "' must be above 0; using 1.");
        return 1.0f;
    }
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        Debug::LogError("CanvasScaler:: referenceResolution of '" + objectName() +
                        "' must be positive on both axes; using scale 1.");
        return 1.0f;
    }
    const float w = std::log2(screenSize.x / referenceResolution.x);
    const float h = std::log2(screenSize.y / referenceResolution.y);
    // Blending logarithms gives a weighted geometric mean of the two ratios. A 1600x600 screen
    // against a reference of 800x600 gives logs 1 and 0, so a match of 0.5 yields 2^0.5, about
    // 1.41.
    return std::exp2(Mathf::LerpUnclamped(w, h, Mathf::Clamp01(matchWidthOrHeight)));
}

using ScaleMode = CanvasScaler::ScaleMode;
VELMOOR_ENUM(ScaleMode, {"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1});
VELMOOR_COMPONENT(CanvasScaler, Behaviour) {
    type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace platform
