/*
 * Opens and closes the game's single SDL window together with its OpenGL context. Open works in
 * stages, and a stage that fails undoes the earlier ones, fills in the error text and returns
 * null. The pointer to the current window is set only after every stage has succeeded and is
 * cleared by the destructor, which is how a second window is refused while one is open.
 */
#include "platform/app/Window.h"

#include <SDL.h>

namespace platform {

namespace {
// Does not own the window; the caller of Open does.
Window* current = nullptr;
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    if (current) {
        error = "a window is already open";
        return nullptr;
    }
    // The program runner owns SIGINT/SIGTERM; SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // With no display SDL quietly falls back to drawing off screen; a player would
    // see nothing, so that only happens when asked for by name (SDL_VIDEODRIVER).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        error = "no display found (DISPLAY or WAYLAND_DISPLAY is not set)";
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<Window> w(new Window());
    // These attributes apply to windows and contexts created afterwards, so they must be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (!w->window_) {
        error = SDL_GetError();
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(w->window_);
        // The destructor still runs when w goes out of scope; with a null window_ it does not
        // destroy the window or quit the subsystems a second time.
        w->window_ = nullptr;
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Late frames tear rather than wait a whole refresh, where the driver allows it.
    if (!settings.vsync || SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    current = w.get();
    return w;
}

Window::~Window() {
    // The context is deleted before the window it draws to.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(kSubsystems);
    }
    if (current == this) current = nullptr;
}

Window* Window::Current() {
    return current;
}

// On high-density displays this can be larger than the window's size in screen units.
Vec2i Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

float Window::dpi() const {
    float ddpi = 0;
    // A display that reports no usable value counts as 96, the customary desktop density.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) != 0 || ddpi <= 0)
        return 96.0f;
    return ddpi;
}

uint32_t Window::id() const {
    return SDL_GetWindowID(window_);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace platform
