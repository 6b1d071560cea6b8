#pragma once
// The window driver polls SDL's events once a frame and hands each one to every
// subscriber here (input devices, the UI's text entry), so the modules that need
// raw window events do not depend on each other.

#include <functional>

union SDL_Event;

namespace platform {

class SdlEventHub {
public:
    using Listener = std::function<void(const SDL_Event&)>;
    // Returns a token for Unsubscribe.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int token);
    static void Dispatch(const SDL_Event& event);
};

}  // namespace platform
