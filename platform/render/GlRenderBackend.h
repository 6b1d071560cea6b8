#pragma once
// The OpenGL 3.3 core back end (through libepoxy). Create it while the window's
// context is current, and destroy it before the context goes; GPU copies of
// meshes and textures that outlive it are then dropped without touching GL.

#include "platform/render/RenderBackend.h"

#include <memory>
#include <string>

namespace platform {

class GlRenderBackend : public RenderBackend {
public:
    // nullptr, with `error` saying why, when the context is too old or a built-in
    // shader does not build.
    static std::unique_ptr<GlRenderBackend> Create(std::string& error);
    ~GlRenderBackend() override;

    void BeginFrame(int screenWidth, int screenHeight) override;
    void DrawView(const ViewSetup& view, const std::vector<DrawItem>& items,
                  const SceneLighting& lighting) override;
    void Blit(Texture* source, Texture* destination, const Material* material) override;
    void Clear(Texture* target, const Color& color) override;
    void DrawTexture(Texture* target, const Vec4& rect, Texture* texture, const Material* material,
                     float rotationDegrees) override;
    void FinishScreen(const ScreenFinish& finish) override;
    void DrawUi(const UiDrawList& list, Vec2 screenSize) override;
    bool ReadScreen(Texture& into) override;

    struct Impl;

private:
    GlRenderBackend();
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
