#pragma once
// What the UI hands the renderer each frame: batches of coloured, textured
// triangles in screen pixels (origin bottom-left), back to front. The UI module
// builds it (layout, images, fills, text already rasterised into textures); the
// renderer only draws it. Keeping this the only contract lets either side change.

#include "platform/math/Math.h"

#include <functional>
#include <vector>

namespace platform {

class Texture;

struct UiVertex {
    Vec2 position;  // pixels, origin bottom-left
    Vec2 uv;        // texture coordinates, v = 0 at the texture's first row
    Color color;
};

struct UiBatch {
    Texture* texture = nullptr;      // nullptr: plain colour
    std::vector<UiVertex> vertices;  // three per triangle
    // Scissor rectangle x, y, width, height in pixels; width 0 = none.
    Vec4 clip{0, 0, 0, 0};
};

struct UiDrawList {
    std::vector<UiBatch> batches;
};

// The UI module installs the builder; the renderer asks it once a frame. The
// builder replaces what the list holds, and may keep its batches' room for reuse.
class UiDrawSource {
public:
    using Builder = std::function<void(Vec2 screenSize, UiDrawList& out)>;
    static void Set(Builder builder);
    static bool available();
    static void Collect(Vec2 screenSize, UiDrawList& out);
};

}  // namespace platform
