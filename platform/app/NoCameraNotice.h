#pragma once
// A windowed frame in which no camera draws to the screen would leave the window
// black, which reads as a hang or a broken driver. This draws a notice there instead
// ("No camera", naming the scene) and warns once per scene. Added after the render
// system, so it draws after it, over whatever the UI drew.

#include "platform/core/Engine.h"
#include "platform/render/UiDrawList.h"

#include <memory>
#include <string>

namespace platform {

class TextRaster;

class NoCameraNotice final : public EngineSystem {
public:
    NoCameraNotice();
    ~NoCameraNotice() override;
    NoCameraNotice(const NoCameraNotice&) = delete;
    NoCameraNotice& operator=(const NoCameraNotice&) = delete;

    void Render() override;

private:
    std::unique_ptr<TextRaster> text_;
    std::string scene_;  // the one the message names
    std::string message_;
    UiDrawList list_;
};

}  // namespace platform
