#pragma once
// The drawing back end behind the render system: the OpenGL one in a window, the
// recording one in tests. The render system decides what is drawn, by which
// camera, in which order; a back end only draws it.

#include "platform/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

#include <cstdint>
#include <vector>

namespace platform {

class Material;
class Mesh;
class Renderer;
class Texture;
struct UiDrawList;

struct DrawItem {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1.0f};
    int layer = 0;
    float viewDepth = 0.0f;  // distance along the camera's forward axis
};

struct LightItem {
    LightType type = LightType::Point;
    Vec3 position{0.0f};
    Vec3 direction{0, 0, 1};       // where it shines
    Color color = Color::white();  // as authored (sRGB)
    float intensity = 1.0f;        // linear multiplier of the colour
    float range = 10.0f;
    float cosOuter = 0.0f;  // spot cone edge
    float cosInner = 0.0f;  // spot full-strength core
    int cullingMask = ~0;
    float spotAngle = 30.0f;  // full cone, degrees
    bool shadows = false;     // the back end draws a shadow map for it
};

struct SceneLighting {
    Color ambient = Color::black();
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor = Color::black();
    float fogDensity = 0.0f;
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
    float exposure = 1.0f;          // before the filmic curve
    std::vector<LightItem> lights;  // at most kMaxLights, the most relevant first
    static constexpr int kMaxLights = 8;
    // Lights with `shadows` set, at most this many (the nearest shadowed spots).
    static constexpr int kMaxShadowedLights = 1;
};

// The last pass over the drawn scene, under the UI: a film's grain that moves every
// frame and corners that darken.
struct ScreenFinish {
    float grain = 0.0f;     // 0: none
    float vignette = 0.0f;  // 0: none
    uint32_t frame = 0;     // moves the grain: the same frame shows the same grain
};

struct ViewSetup {
    const Camera* camera = nullptr;
    Texture* target = nullptr;  // nullptr: the screen
    Vec4 viewport{0, 0, 1, 1};  // pixels x, y, width, height, origin bottom-left
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 cameraPosition{0.0f};
    CameraClearFlags clear = CameraClearFlags::Skybox;
    Color background = Color::black();
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Start of the frame's drawing: the screen is cleared to black.
    virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
    // One camera: clear as asked, then draw the items in the order given.
    virtual void DrawView(const ViewSetup& view, const std::vector<DrawItem>& items,
                          const SceneLighting& lighting) = 0;
    virtual void Blit(Texture* source, Texture* destination, const Material* material) = 0;
    virtual void Clear(Texture* target, const Color& color) = 0;
    virtual void DrawTexture(Texture* target, const Vec4& rect, Texture* texture, const Material* material,
                             float rotationDegrees) = 0;
    // Over what the screen's cameras drew, before the UI.
    virtual void FinishScreen(const ScreenFinish&) {}
    // The UI, over everything drawn on the screen.
    virtual void DrawUi(const UiDrawList& list, Vec2 screenSize) = 0;
    virtual void EndFrame() {}
    // The screen as drawn so far this frame into `into` (resized), row 0 at the top.
    virtual bool ReadScreen(Texture& into) = 0;
};

}  // namespace platform
