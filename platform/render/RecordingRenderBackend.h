#pragma once
// A back end that draws nothing and writes down what it was asked to draw, for
// tests: which cameras drew which renderers into which target, every blit and 2D
// drawing with the material's properties as they were at that moment, and the UI
// batches.

#include "platform/render/Material.h"
#include "platform/render/RenderBackend.h"

#include <string>
#include <vector>

namespace platform {

class RecordingRenderBackend : public RenderBackend {
public:
    struct View {
        const Camera* camera = nullptr;
        Texture* target = nullptr;
        Vec4 viewport{0.0f};
        std::vector<std::string> objects;  // names of the drawn renderers' objects, in order
        int lights = 0;
        int shadowedLights = 0;
    };
    struct BlitCall {
        Texture* source = nullptr;
        Texture* destination = nullptr;
        std::string shader;             // "" without a material
        MaterialProperties properties;  // a copy, as they were when blitted
    };
    struct DrawTextureCall {
        Texture* target = nullptr;
        Vec4 rect{0.0f};
        Texture* texture = nullptr;
        float rotation = 0.0f;
        MaterialProperties properties;  // a copy, as they were when drawn (none without a material)
    };

    std::vector<View> views;
    std::vector<BlitCall> blits;
    std::vector<DrawTextureCall> drawTextures;
    std::vector<ScreenFinish> finishes;
    int clears = 0;
    int uiBatches = 0;
    int frames = 0;

    // Forgets everything recorded so far.
    void Reset();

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
};

}  // namespace platform
