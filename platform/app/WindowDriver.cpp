/*
 * Runs the game in a window: it opens the window, attaches the OpenGL back end, then loops over
 * polling events, running a frame, presenting it and measuring how long it took. That measured
 * time feeds the next frame unless the options fix it. Cleanup relies on destruction order, since
 * the back end must go while the window's context still exists. A static registration at the end
 * makes the loop available to Runner.
 */
#include "platform/app/WindowDriver.h"

#include "platform/app/NoCameraNotice.h"
#include "platform/app/Runner.h"
#include "platform/app/Window.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/SdlEvents.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"

#include <SDL.h>

namespace platform {

namespace {

void UpdateScreen(const Window& window) {
    const Vec2i size = window.drawableSize();
    Screen::Set(size.x, size.y, window.dpi());
}

int WriteScreenshot(RenderSystem* render, const std::string& file) {
    Texture shot;
    // Stands as the reason when there is no renderer or the read fails; SavePng is given the same
    // string for its own reason.
    std::string error = "the renderer cannot read the screen";
    if (render && render->ReadScreen(shot) && shot.SavePng(file, &error)) return 0;
    Debug::LogError("velmoor: no screenshot written to " + file + ": " + error);
    return 1;
}

// Drops the GPU back end while the window's context still exists.
struct BackendRelease {
    RenderSystem* render;
    ~BackendRelease() {
        if (render) render->SetBackend(nullptr);
    }
};

}  // namespace

int WindowDriver::Run(Engine& engine, const RunOptions& options) {
    WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    // Runs with an end in sight (tests, screenshots, benchmarks) go as fast as they can.
    settings.vsync = !options.frames && !options.seconds && options.screenshot.empty();
    std::string error;
    std::unique_ptr<Window> window = Window::Open(settings, error);
    if (!window) {
        Debug::LogError("velmoor: cannot open a window (" + error +
                        "); run with --headless to play without one");
        return 1;
    }
    UpdateScreen(*window);
    RenderSystem* render = engine.GetSystem<RenderSystem>();
    if (render) {
        std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create(error);
        if (!backend) {
            Debug::LogError("velmoor: cannot draw in the window: " + error);
            return 1;
        }
        render->SetBackend(std::move(backend));
    }
    // Declared after the window, so it is destroyed first on the way out of this function.
    const BackendRelease release{render};
    engine.AddSystem(std::make_unique<NoCameraNotice>());

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previous = SDL_GetPerformanceCounter();
    // A given frame time makes a windowed run replay exactly; otherwise frames last as
    // long as they really took (the first has nothing to measure).
    double frameTime = options.frameTime.value_or(1.0 / 60.0);
    int frames = 0;
    int code = 0;
    for (;;) {
        bool closing = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) closing = true;
            // Window events carry an id, and those of another window must not close this one or
            // resize the screen.
            if (event.type == SDL_WINDOWEVENT && event.window.windowID == window->id()) {
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closing = true;
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen(*window);
            }
            SdlEventHub::Dispatch(event);
        }
        // Runs even after a close request, so the closing frame is complete and can still be
        // captured.
        engine.RunFrame(frameTime);
        ++frames;
        // Tested after the frame, so at least one frame runs, even with a limit of 0.
        const bool last = closing || engine.quitRequested() || Application::quitRequested() ||
                          (options.frames && frames >= *options.frames) ||
                          (options.seconds && engine.time().realtimeSinceStartup >= *options.seconds);
        // Read before the swap: afterwards the back buffer holds nothing defined.
        if (last && !options.screenshot.empty()) code = WriteScreenshot(render, options.screenshot);
        window->SwapBuffers();
        if (last) break;

        const int target = Application::targetFrameRate();
        Uint64 now = SDL_GetPerformanceCounter();
        if (target > 0) {
            // At a target of 60 with 10 ms used, 16.7 - 10 leaves 6.7 ms, and SDL_Delay gets 6.
            // Waits of a millisecond or less are skipped, as SDL_Delay takes whole milliseconds.
            const double wait = 1.0 / target - static_cast<double>(now - previous) / frequency;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
            // Read again so that the time slept counts as part of the frame.
            now = SDL_GetPerformanceCounter();
        }
        if (!options.frameTime) frameTime = static_cast<double>(now - previous) / frequency;
        previous = now;
    }
    return code;
}

namespace {
// Initialising this constant registers the driver before main asks Runner for it.
[[maybe_unused]] const bool registered = Runner::RegisterWindowDriver(&WindowDriver::Run);
}  // namespace

}  // namespace platform
