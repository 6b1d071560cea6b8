#pragma once
// The UI's part in the frame loop: it hands the renderer its draw list builder,
// gives the on-screen keyboard the window's text input, and at the start of each
// frame lets the keyboard read typing and fits canvases to the screen. Every run
// installs one (tests add it to their engine themselves).

#include "platform/core/Engine.h"
#include "platform/ui/UiDrawBuilder.h"

#include <vector>

namespace platform {

class Canvas;

class UiSystem : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void BeginFrame() override;

private:
    UiDrawBuilder builder_;
    std::vector<Canvas*> canvases_;  // this frame's draw order
    int sdlToken_ = 0;
};

}  // namespace platform
