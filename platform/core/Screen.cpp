/*
 * Holds one process-wide screen size and dpi, which every getter reads and Set overwrites.
 */
#include "platform/core/Screen.h"

namespace platform {

namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
};
ScreenState& State() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}

void Screen::Set(int width, int height, float dpi) {
    // Zero or negative sizes become 1, so Set(0, 600) stores 1 by 600.
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
    State().dpi = dpi;
}

}  // namespace platform
