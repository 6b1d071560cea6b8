#pragma once
// The frame's rendering step (after LateUpdate): every enabled camera in order
// (those with a target texture first, then the screen's, each by depth), the
// image effects on them, the UI on top, and then the visibility of every renderer
// with its OnBecameVisible / OnBecameInvisible calls. Visibility and image-effect
// calls run without a back end too, so headless runs see the same game logic; a
// back end (OpenGL in a window, a recorder in tests) does the actual drawing.

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/UiDrawList.h"

#include <memory>
#include <utility>
#include <vector>

namespace platform {

class Camera;
class ImageEffect;
class Light;
class Material;
class Renderer;
class Texture;

class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);
    ~RenderSystem() override;

    // The render system of the running engine, if it has one.
    static RenderSystem* Current();

    RenderBackend* backend() const { return backend_.get(); }
    // Replaces the back end (nullptr: none); the old one is destroyed first.
    void SetBackend(std::unique_ptr<RenderBackend> backend);

    void Render() override;
    void SceneLoaded(Scene& scene) override;

    // Draws one camera now, with its image effects (Camera::Render).
    void RenderCamera(Camera& camera);
    // The screen as last drawn, row 0 at the top; false without a back end.
    bool ReadScreen(Texture& into);

    // Renderers drawn in the last frame, over all cameras.
    int drawnLastFrame() const { return drawnLastFrame_; }

private:
    void DrawCamera(Camera& camera);
    void DrawInto(Camera& camera, Texture* target, bool fullTarget);
    void GatherLighting(const Camera& camera, const Frustum& frustum);
    void TakeRenderers();
    void UpdateVisibility();
    Texture* EffectTarget(size_t index, Vec2 size);
    ScreenFinish Finish();
    void PrepareReducedScreen();
    // Where a camera's picture goes: its target texture, else the screen (or the
    // reduced picture standing in for it).
    Texture* OutputOf(const Camera& camera) const;

    std::vector<std::unique_ptr<Texture>> effectTargets_;
    std::unique_ptr<Texture> reducedScreen_;              // the screen's picture at the lowest quality
    std::vector<std::vector<ImageEffect*>> effectLists_;  // the enabled effects of a camera, by nesting depth
    // A draw item's place in a depth sort; ties keep the order the items came in.
    struct DepthKey {
        float depth;
        uint32_t index;
    };
    void AppendByDepth(const std::vector<DrawItem>& from, bool farFirst);

    std::vector<DrawItem>
        items_;  // what the back end draws: opaque near to far, then transparent far to near
    std::vector<DrawItem> opaque_, transparent_;
    std::vector<DepthKey> depthKeys_;
    // This frame's cameras and renderers, held weakly: a handler may end a scene.
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Renderer>> renderers_;
    SceneLighting lighting_;
    struct LightCandidate {
        const Light* light;
        float score;  // lower matters more
        uint32_t index;
    };
    std::vector<LightCandidate> lightCandidates_;
    UiDrawList ui_;
    Ref<Material> defaultMaterial_;  // for renderers without a usable material
    int nesting_ = 0;                // cameras drawn from inside an image effect
    bool inRender_ = false;
    int drawnThisFrame_ = 0;
    int drawnLastFrame_ = 0;
    // Last, so it goes first: GPU copies of the targets above belong to it.
    std::unique_ptr<RenderBackend> backend_;
};

}  // namespace platform
