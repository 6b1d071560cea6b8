#pragma once
// The walk over the UI trees shared by drawing and hit-testing: canvases in
// drawing order, each tree depth first (parents before children, children in
// sibling order), with canvas groups and masks folded in on the way down.

#include "platform/math/Math.h"

#include <vector>

namespace platform {

class Graphic;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;          // product of the canvas groups above
    bool blocksRaycasts = true;  // every group above lets the pointer hit it
    bool clipped = false;        // inside a RectMask2D
    Vec4 clip{0.0f};             // screen x, y, width, height when clipped (may be empty)

    bool ClipContains(Vec2 p) const {
        return !clipped ||
               (p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.z && p.y <= clip.y + clip.w);
    }
};

class UiTraversal {
public:
    // Fits root canvases to the screen, lays out every rectangle on the way and
    // lists the graphics that draw, back to front.
    static void Collect(Vec2 screenSize, std::vector<UiDrawItem>& out);
};

}  // namespace platform
