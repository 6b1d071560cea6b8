/*
 * Holds the wanted cursor lock mode and visibility in one state shared by the whole program; the
 * setters only record a wish, and Reset restores the defaults.
 */
#include "platform/input/Cursor.h"

namespace platform {

namespace {
struct CursorState {
    CursorLockMode lock = CursorLockMode::None;
    bool visible = true;
};
CursorState& State() {
    static CursorState state;
    return state;
}
}  // namespace

CursorLockMode Cursor::lockState() {
    return State().lock;
}
void Cursor::SetLockState(CursorLockMode mode) {
    State().lock = mode;
}
bool Cursor::visible() {
    return State().visible;
}
void Cursor::SetVisible(bool visible) {
    State().visible = visible;
}
void Cursor::Reset() {
    State() = {};
}

}  // namespace platform
