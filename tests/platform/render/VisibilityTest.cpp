// Renderer visibility worked out on the CPU from the cameras' view volumes, with
// no drawing back end: what the AI's "is it being watched" logic relies on.
#include "RenderTestScene.h"
#include "platform/app/Runner.h"
#include "platform/core/RunOptions.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemRegistry.h"
#include "platform/render/RenderSystem.h"
#include "support/TestSupport.h"

#include <functional>

using namespace platform;
using render_test::Box;
using render_test::MakeCamera;

namespace {

// Moves, hides and switches off boxes and cameras, runs frames, and checks both a renderer's
// isVisible flag and the callbacks that report a change in it. Watched sets up the usual camera
// and box, with this probe on the box counting the callbacks. The render system is added without a
// back end, so the results come from the view volumes alone. They are worked out while a frame
// runs, so each change needs a Frames call before it shows.
class VisibilityProbe : public Behaviour {
public:
    int became = 0;
    int lost = 0;
    void OnBecameVisible() override { ++became; }
    void OnBecameInvisible() override { ++lost; }
};

// A camera at the origin looking at a box 5 m ahead.
struct Watched {
    // Members are initialised in the order written: renderer and probe both use box, so it must
    // stay above them. The tests that unpack a Watched into four names rely on this order as well.
    Camera* camera = MakeCamera("Eye", Vec3(0, 0, 0));
    GameObject* box = Box("Watched", Vec3(0, 0, 5));
    MeshRenderer* renderer = box->GetComponent<MeshRenderer>();
    VisibilityProbe* probe = box->AddComponent<VisibilityProbe>();
};

class VisibilityTest : public velmoor_test::EngineTest {
protected:
    VisibilityTest() {
        Screen::Set(1280, 720);
        engine->AddSystem(std::make_unique<RenderSystem>());
    }
};

TEST_F(VisibilityTest, BecomesVisibleOnceAndInvisibleWhenItLeavesTheView) {
    auto [camera, box, renderer, probe] = Watched();
    EXPECT_FALSE(renderer->isVisible());
    Frames(3);
    EXPECT_TRUE(renderer->isVisible());
    // Three frames in view but one call: the callback marks the change and is not repeated while
    // the box stays visible.
    EXPECT_EQ(probe->became, 1);
    EXPECT_EQ(probe->lost, 0);

    box->transform()->SetPosition(Vec3(0, 0, -5));
    Frames(2);
    EXPECT_FALSE(renderer->isVisible());
    EXPECT_EQ(probe->lost, 1);

    box->transform()->SetPosition(Vec3(0, 0, 5));
    Frames(1);
    EXPECT_TRUE(renderer->isVisible());
    EXPECT_EQ(probe->became, 2);
}

TEST_F(VisibilityTest, WhatTakesARendererOutOfSight) {
    struct Case {
        const char* what;
        std::function<void(Watched&)> hide;
    };
    const Case cases[] = {
        {"behind the camera", [](auto& t) { t.box->transform()->SetPosition(Vec3(0, 0, -5)); }},
        {"beyond the far plane", [](auto& t) { t.camera->farClipPlane = 3.0f; }},
        {"off the side of the view", [](auto& t) { t.box->transform()->SetPosition(Vec3(20, 0, 5)); }},
        {"closer than the near plane, behind it",
         [](auto& t) {
             // The box at 5 m falls short of the near plane at 8. The far plane is set to 100, so
             // it is not what hides the box.
             t.camera->nearClipPlane = 8.0f;
             t.camera->farClipPlane = 100.0f;
         }},
        {"on a layer the camera leaves out",
         [](auto& t) {
             t.box->SetLayer(12);
             // Every layer but 12, the one the box was just put on.
             t.camera->cullingMask = ~(1 << 12);
         }},
        {"renderer disabled", [](auto& t) { t.renderer->SetEnabled(false); }},
        {"object deactivated", [](auto& t) { t.box->SetActive(false); }},
        {"camera disabled", [](auto& t) { t.camera->SetEnabled(false); }},
        {"camera's object deactivated", [](auto& t) { t.camera->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watched w;
        Frames(1);
        // Seen first, so the single loss counted below can only come from the case's change.
        ASSERT_TRUE(w.renderer->isVisible());
        c.hide(w);
        Frames(1);
        EXPECT_FALSE(w.renderer->isVisible());
        EXPECT_EQ(w.probe->lost, 1);
        Destroy(w.box);
        // The camera has to go as well as the box: one left at the origin would still see the next
        // case's box and keep it visible.
        Destroy(w.camera->gameObject());
    }
}

TEST_F(VisibilityTest, AnyCameraSeeingItKeepsItVisible) {
    auto [camera, box, renderer, probe] = Watched();
    Camera* away = MakeCamera("Away", Vec3(0, 0, 0), Vec3(0, 180, 0));
    auto* target = Texture::CreateRenderTarget("test/portal", 64, 64);
    // Stands beyond the box and is turned back towards it, so it sees the box from 5 m on the far
    // side.
    Camera* portal = MakeCamera("Portal", Vec3(0, 0, 10), Vec3(0, 180, 0));
    portal->targetTexture = target;
    Frames(1);
    ASSERT_TRUE(renderer->isVisible());

    camera->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(renderer->isVisible()) << "the camera drawing into a texture still sees it";
    portal->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(renderer->isVisible()) << "the camera looking away never saw it";
    // Passing from one camera to another is no change: the box was gained once and lost once, when
    // the last camera that saw it went.
    EXPECT_EQ(probe->became, 1);
    EXPECT_EQ(probe->lost, 1);
    (void)away;
}

TEST_F(VisibilityTest, HeadlessRunsGetTheRenderSystemWithoutADrawingBackEnd) {
    // Destroys the fixture's engine, and the render system added to it, before the next one is
    // built. The system found below must then come from InstallAll.
    engine.reset();
    engine = std::make_unique<Engine>();
    RunOptions headless;
    headless.headless = true;
    SystemRegistry::InstallAll(*engine, headless);
    RenderSystem* render = engine->GetSystem<RenderSystem>();
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->backend(), nullptr);

    MakeCamera("Eye", Vec3(0, 0, 0));
    GameObject* seen = Box("Seen", Vec3(0, 0, 5));
    Frames(1);
    EXPECT_TRUE(seen->GetComponent<MeshRenderer>()->isVisible());
}

}  // namespace
