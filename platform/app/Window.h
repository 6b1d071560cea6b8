#pragma once
// The game's window with its OpenGL 3.3 core context (SDL2). One at a time; the
// context is current on the main thread for as long as the window is open.

#include "platform/math/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

struct WindowSettings {
    std::string title = "Velmoor Tessary";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;  // the desktop's resolution, no mode change
    bool vsync = true;        // off: frames as fast as they can be drawn
};

class Window {
public:
    // nullptr, with `error` saying why (no display, no OpenGL 3.3), when it cannot open.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window* Current();

    // Pixels of the drawable area (what Screen reports).
    Vec2i drawableSize() const;
    float dpi() const;
    uint32_t id() const;
    SDL_Window* handle() const { return window_; }
    void SwapBuffers();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
