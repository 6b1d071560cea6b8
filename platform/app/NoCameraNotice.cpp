/*
 * Draws a full-screen notice when the engine has a render back end but no usable camera covers the
 * screen. Each frame it tests the cameras, refreshes the message when the scene name changes, then
 * fills two batches, backdrop first and text over it, and hands them to the back end. The batches
 * and the message persist between frames, so a steady notice reuses its buffers.
 */
#include "platform/app/NoCameraNotice.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/TextRaster.h"
#include "platform/ui/UiMesh.h"

#include <algorithm>

namespace platform {

namespace {

// A camera that renders into a texture leaves the window untouched, so it does not count, nor does
// one that is disabled or being destroyed.
bool SomeCameraDrawsTheScreen() {
    return std::any_of(Camera::allCameras().begin(), Camera::allCameras().end(), [](const Camera* c) {
        return c->isActiveAndEnabled() && !c->IsDestroying() && !c->targetTexture;
    });
}

}  // namespace

NoCameraNotice::NoCameraNotice() : text_(std::make_unique<TextRaster>()) {
    list_.batches.resize(2);  // the backdrop, the text
}

NoCameraNotice::~NoCameraNotice() = default;

void NoCameraNotice::Render() {
    RenderSystem* render = RenderSystem::Current();
    if (!render || !render->backend() || SomeCameraDrawsTheScreen()) return;
    const std::string& scene = Engine::Get().activeScene().name();
    if (scene != scene_) {  // once per scene, and no text built per frame
        scene_ = scene;
        message_ = "No camera\nThe scene '" + scene + "' has no camera that draws to the screen.";
        Debug::LogWarning("Render: the scene '" + scene +
                          "' has no camera that draws to the screen; add an enabled Camera without a "
                          "target texture. Showing a notice instead.");
    }
    const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    TextSettings style;
    style.fontSize = 28;
    style.alignX = 0.5f;
    // At 1920x1080 the scale is 1.5, and the wrap width below is 1920 * 0.8 / 1.5 = 1024 units
    // before scaling.
    style.pixelScale = std::max(1.0f, screen.y / 720.0f);  // sized for a 720-pixel-high screen
    style.wrapWidth = screen.x * 0.8f / style.pixelScale;
    // Rebuilt in place each frame, so the buffers keep their room.
    auto quad = [](UiBatch& batch, Vec2 lo, Vec2 hi, const Color& color) {
        UiMesh mesh;
        // Lends the batch's vertex storage to the mesh and takes it back below, so its capacity
        // survives the temporary mesh.
        mesh.vertices.swap(batch.vertices);
        mesh.Clear();
        mesh.AddQuad(lo, hi, {0, 0, 1, 1}, color);
        mesh.vertices.swap(batch.vertices);
    };
    UiBatch& text = list_.batches[1];
    quad(list_.batches[0], Vec2(0.0f), screen, Color(0.12f, 0.12f, 0.16f, 1.0f));
    // Emptied first, so a failed text update leaves the backdrop alone instead of last frame's
    // text.
    text.vertices.clear();
    if (text_->Update(message_, style)) {
        text.texture = text_->texture();
        const Vec2 size = text_->size() * style.pixelScale;
        const Vec2 lo = (screen - size) * 0.5f;
        quad(text, lo, lo + size, Color(0.95f, 0.85f, 0.4f, 1.0f));
    }
    render->backend()->DrawUi(list_, screen);
}

}  // namespace platform
