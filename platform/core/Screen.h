#pragma once
// The size of the game's screen in pixels. The window driver keeps it current;
// headless runs use 1280x720 unless told otherwise.

namespace platform {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void Set(int width, int height, float dpi = 96.0f);
};

}  // namespace platform
