#pragma once
// How big a root canvas's units are on screen. ConstantPixelSize uses `scaleFactor`
// as is; ScaleWithScreenSize scales the canvas so a layout made for
// `referenceResolution` fills any screen, matching the width (0), the height (1) or
// a blend in between (`matchWidthOrHeight`, blended logarithmically so doubling
// either side counts the same).

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vec2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFor(Vec2 screenSize) const;
};

}  // namespace platform
