/*
 * Ties the UI to the renderer and the SDL event hub for as long as the system lives: the
 * constructor installs the draw callback and the subscription, and the destructor takes both back.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/Screen.h"
#include "platform/core/SystemRegistry.h"
#include "platform/input/SdlEvents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/OnScreenKeyboard.h"

#include <memory>

namespace platform {

UiSystem::UiSystem() {
    UiDrawSource::Set([this](Vec2 screenSize, UiDrawList& out) { builder_.Build(screenSize, out); });
    sdlToken_ = SdlEventHub::Subscribe([](const SDL_Event& e) { OnScreenKeyboard::Get().HandleSdlEvent(e); });
}

UiSystem::~UiSystem() {
    SdlEventHub::Unsubscribe(sdlToken_);
    // The draw callback captured this and uses builder_, so it must be gone before the members are
    // destroyed.
    UiDrawSource::Set(nullptr);
    OnScreenKeyboard::Get().LoseFocus();
}

void UiSystem::BeginFrame() {
    OnScreenKeyboard::Get().BeginFrame();
    const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    Canvas::DrawOrder(canvases_);
    for (Canvas* c : canvases_) c->FitToScreen(screen);
}

namespace {
[[maybe_unused]] const bool registered = SystemRegistry::Register(
    SystemStage::Ui, "ui",
    [](Engine& engine, const RunOptions&) { engine.AddSystem(std::make_unique<UiSystem>()); });
}  // namespace

}  // namespace platform
