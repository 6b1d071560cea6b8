// The OpenGL renderer drawing real pictures on a virtual display (Xvfb, Mesa's
// software renderer): light where the flashlight points, cameras on top of each
// other, lines, render textures on materials and in the UI, the glitch pass, 2D painting
// into render textures, the notice of a scene without a camera, and the program's
// own --screenshot of its start scene and of replayed runs.
#include "RenderTestScene.h"
#include "platform/app/NoCameraNotice.h"
#include "platform/app/Window.h"
#include "platform/core/Asset.h"
#include "platform/core/Content.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Random.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Screen.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>

using namespace platform;
using render_test::Box;
using render_test::ColoredMaterial;
using render_test::MakeCamera;

namespace {

// The drawing tests build a small scene, let the engine draw it through OpenGL into a real window,
// read the pixels back and compare mean colours at chosen points. World positions are turned into
// those points by a camera's WorldToScreenPoint, which counts y from the bottom, while texture
// rows count from the top. The window is shared by the whole suite, while the render system is
// made anew for each test. Tests of scenes and UI read the picture through Shot, which runs a
// frame first; tests that paint directly call ReadScreen. The last tests run the program itself as
// a separate process.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Rgb {
    float r, g, b;
};

// Mean colour of a square of pixels around (x, y) in screen pixels, origin bottom-left.
Rgb MeanAround(const Texture& shot, float x, float y, int half = 4) {
    Rgb sum{0, 0, 0};
    int n = 0;
    const int cx = static_cast<int>(x), cy = shot.height() - 1 - static_cast<int>(y);
    for (int j = cy - half; j <= cy + half; ++j)
        for (int i = cx - half; i <= cx + half; ++i) {
            const Color c = shot.GetPixel(i, j);
            sum.r += c.r;
            sum.g += c.g;
            sum.b += c.b;
            ++n;
        }
    const float count = static_cast<float>(n);
    return {sum.r / count, sum.g / count, sum.b / count};
}

// The weights add up to 1, so white gives 1, but pure red gives only 0.3 and pure blue 0.11. Tests
// on saturated colours therefore compare single channels instead.
float Luma(Rgb c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Lumas of a square of pixels around (x, y) (origin bottom-left), darkest first.
std::vector<float> SortedLumas(const Texture& shot, float x, float y, int half) {
    std::vector<float> lumas;
    const int cx = static_cast<int>(x), cy = shot.height() - 1 - static_cast<int>(y);
    for (int j = cy - half; j <= cy + half; ++j)
        for (int i = cx - half; i <= cx + half; ++i) {
            const Color c = shot.GetPixel(i, j);
            lumas.push_back(Luma({c.r, c.g, c.b}));
        }
    std::sort(lumas.begin(), lumas.end());
    return lumas;
}

// Mean of a share of sorted values, from `from` to `to` (0 the first, 1 the last).
float MeanOfShare(const std::vector<float>& sorted, float from, float to) {
    const auto n = static_cast<float>(sorted.size());
    const auto first = static_cast<size_t>(from * n), last = static_cast<size_t>(to * n);
    float sum = 0;
    for (size_t i = first; i < last; ++i) sum += sorted[i];
    return sum / static_cast<float>(last - first);
}

// The brightest channel of any pixel in a square around (x, y), origin bottom-left.
float BrightestChannel(const Texture& shot, float x, float y, int half) {
    float most = 0;
    const int cx = static_cast<int>(x), cy = shot.height() - 1 - static_cast<int>(y);
    for (int j = cy - half; j <= cy + half; ++j)
        for (int i = cx - half; i <= cx + half; ++i) {
            const Color c = shot.GetPixel(i, j);
            most = std::max({most, c.r, c.g, c.b});
        }
    return most;
}

class DrawingTest : public velmoor_test::EngineTest {
protected:
    static void SetUpTestSuite() {
        std::string error;
        window = Window::Open({.width = kWidth, .height = kHeight, .vsync = false}, error).release();
        // The reason is kept here so that SetUp can print it with the failure of each test that
        // needed the window.
        if (!window) openError = error;
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(window, nullptr) << "no window: " << openError
                                   << " (run under tests/platform/render/with-display.sh)";
        Screen::Set(kWidth, kHeight);
        std::string error;
        auto backend = GlRenderBackend::Create(error);
        ASSERT_NE(backend, nullptr) << error;
        render = engine->AddSystem(std::make_unique<RenderSystem>(std::move(backend)));
        RenderSettings::SetAmbientLight(Color(0.02f, 0.02f, 0.02f));
        // Pictures as drawn: the film's finish has a test of its own.
        RenderSettings::SetGrain(0.0f);
        RenderSettings::SetVignette(0.0f);
    }
    void TearDown() override { UiDrawSource::Set(nullptr); }

    std::unique_ptr<Texture> Shot() {
        Frames(1);
        return ReadScreen();
    }
    // Reads what is on the screen now without running a frame. A failed read is recorded as a test
    // failure, but a texture is still returned.
    std::unique_ptr<Texture> ReadScreen() {
        auto t = std::make_unique<Texture>();
        EXPECT_TRUE(render->ReadScreen(*t));
        return t;
    }

    static Window* window;
    static std::string openError;
    RenderSystem* render = nullptr;
};

Window* DrawingTest::window = nullptr;
std::string DrawingTest::openError;

TEST_F(DrawingTest, TheSpotLightLightsWhereItPointsAndNowhereElse) {
    Camera* cam = MakeCamera("Eye", Vec3(0));
    cam->clearFlags = CameraClearFlags::SolidColor;
    Material* plaster = ColoredMaterial("Standard", Color::white());
    plaster->SetFloat("_Glossiness", 0.0f);
    Box("Wall", Vec3(0, 0, 6), Vec3(30, 30, 0.2f), plaster);
    auto* go = GameObject::Create("Flashlight");
    go->transform()->SetEulerAngles(Vec3(0, 20, 0));  // 20 degrees to the right
    auto* spot = go->AddComponent<Light>();
    spot->type = LightType::Spot;
    spot->spotAngle = 20;
    spot->range = 20;
    spot->intensity = 8.0f;
    spot->color = Color(1.0f, 0.8f, 0.6f);

    const float hitX = 5.9f * std::tan(20.0f * Mathf::Deg2Rad);
    const Vec3 aim = cam->WorldToScreenPoint(Vec3(hitX, 0, 5.9f));
    const Vec3 mirror = cam->WorldToScreenPoint(Vec3(-hitX, 0, 5.9f));
    const Vec3 above = cam->WorldToScreenPoint(Vec3(hitX, 2.5f, 5.9f));
    const auto lit = Shot();
    const Rgb atAim = MeanAround(*lit, aim.x, aim.y);
    EXPECT_GT(Luma(atAim), 0.4f);
    EXPECT_LT(Luma(MeanAround(*lit, mirror.x, mirror.y)), 0.05f);
    EXPECT_LT(Luma(MeanAround(*lit, above.x, above.y)), 0.05f) << "outside the 20 degree cone";
    EXPECT_GT(atAim.r, atAim.b + 0.1f) << "the light's warm colour";

    spot->SetEnabled(false);
    EXPECT_LT(Luma(MeanAround(*Shot(), aim.x, aim.y)), 0.05f);
}

// Reads a light's fields, which refer to no other object.
struct PlainFields final : LoadContext {
    using LoadContext::LoadContext;
    void Defer(const Json&, std::function<std::string(GameObject*)>) override {}
};

// The player's flashlight as the camera template ships it, at the eye.
Light* ShippedFlashlight() {
    const std::string file = Content::Path("templates/PlayerCamera.json");
    const Json doc = JsonReader::ReadFile(file);
    auto* light = GameObject::Create("Flashlight")->AddComponent<Light>();
    PlainFields ctx(file);
    for (const Json& child : doc.at("children"))
        if (child.at("name") == "Flashlight")
            for (const Json& component : child.at("components"))
                if (component.at("type") == "Light")
                    for (const auto& [field, value] : component.at("fields").items())
                        ReadObjectField(*light, *TypeRegistry::Instance().Of<Light>(), field, value, ctx);
    return light;
}

// Stripes of two greys (as authored: 0.75 and 0.45, 4 cm wide) on a wall square
// to the eye, lit by the shipped flashlight at arm's length and across a room.
TEST_F(DrawingTest, TheFlashlightKeepsAWallsPatternUpCloseStillReachesAcrossARoomAndLeavesTheDarkDark) {
    RenderSettings::SetAmbientLight(Color(0.06f, 0.06f, 0.07f));
    Camera* eye = MakeCamera("Eye", Vec3(0));
    eye->nearClipPlane = 0.05f;
    eye->clearFlags = CameraClearFlags::SolidColor;
    Texture* stripes = Texture::Create("test/stripes", 2, 1);
    stripes->SetPixel(0, 0, Color(0.75f, 0.75f, 0.75f));
    stripes->SetPixel(1, 0, Color(0.45f, 0.45f, 0.45f));
    stripes->filter = FilterMode::Point;
    stripes->MarkChanged();
    Material* paper = Material::Create(Shader::Find("Standard"));
    paper->SetMainTexture(stripes);
    paper->SetFloat("_Glossiness", 0.05f);
    paper->SetVector("_MainTex_ST", Vec4(150, 150, 0, 0));  // 8 cm per pair over the 12 m face
    GameObject* wall = Box("Wall", Vec3(0), Vec3(12, 12, 0.02f), paper);
    Light* flashlight = ShippedFlashlight();
    ASSERT_EQ(flashlight->type, LightType::Spot);
    const float cx = kWidth / 2.0f, cy = kHeight / 2.0f;
    auto wallAt = [&](float distance) {
        wall->transform()->SetPosition(Vec3(0, 0, distance + 0.01f));
        return Shot();
    };

    for (const float distance : {0.3f, 0.5f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "wall " << distance << " m away");
        const auto shot = wallAt(distance);
        EXPECT_LT(BrightestChannel(*shot, cx, cy, 40), 250.0f / 255.0f) << "nothing clips to white";
        // The lit stripes keep most of their 0.75 : 0.45 contrast.
        const std::vector<float> pool = SortedLumas(*shot, cx, cy, 16);
        const float light = MeanOfShare(pool, 0.75f, 1.0f), dark = MeanOfShare(pool, 0.0f, 0.25f);
        EXPECT_GT(light, 0.5f);
        EXPECT_GT(light / dark, 1.2f) << light << " over " << dark;
    }

    const auto far = wallAt(5.0f);
    EXPECT_GT(Luma(MeanAround(*far, cx, cy, 16)), 0.2f) << "the beam still lights a wall 5 m away";
    EXPECT_LT(Luma(MeanAround(*far, cx, kHeight - 6.0f)), 0.08f) << "outside the beam, only the dim ambient";
}

// A post 1.5 m out in a beam from the eye's right: its shadow falls on the wall
// behind, where the eye sees it beside the post, sharp in the middle and soft at
// its rim; the lit wall around keeps no speckle of self-shadow. Without the flag, or
// at the lowest quality, the wall there is lit.
TEST_F(DrawingTest, AShadowedSpotLeavesTheShadowOfWhatStandsInItsBeam) {
    RenderSettings::SetAmbientLight(Color(0.03f, 0.03f, 0.03f));
    Camera* eye = MakeCamera("Eye", Vec3(0));
    eye->clearFlags = CameraClearFlags::SolidColor;
    Material* plaster = ColoredMaterial("Standard", Color(0.6f, 0.6f, 0.6f));
    plaster->SetFloat("_Glossiness", 0.0f);
    Box("Wall", Vec3(0, 0, 4), Vec3(12, 12, 0.2f), plaster);
    Box("Post", Vec3(0.5f, 0, 1.5f), Vec3(0.3f, 0.3f, 0.3f), plaster);
    auto* go = GameObject::Create("Lamp");
    go->transform()->SetPosition(Vec3(0.5f, 0, 0));
    auto* lamp = go->AddComponent<Light>();
    lamp->type = LightType::Spot;
    lamp->spotAngle = 50;
    lamp->range = 12;
    lamp->intensity = 6;
    lamp->shadows = true;

    const Vec3 behind = eye->WorldToScreenPoint(Vec3(0.5f, 0, 3.89f));
    const Vec3 beside = eye->WorldToScreenPoint(Vec3(0.5f, 0.45f, 3.89f));
    const auto shot = Shot();
    const float shadow = Luma(MeanAround(*shot, behind.x, behind.y, 2));
    const float lit = Luma(MeanAround(*shot, beside.x, beside.y, 2));
    EXPECT_GT(lit, 0.3f);
    EXPECT_LT(shadow, lit * 0.3f) << "the post's shadow on the wall";
    // The lit wall is smooth: self-shadowing would leave dark texels among the lit.
    const std::vector<float> around = SortedLumas(*shot, beside.x, beside.y + 12, 6);
    EXPECT_GT(around.front(), around.back() * 0.85f) << "no acne on the lit wall";

    lamp->shadows = false;
    EXPECT_GT(Luma(MeanAround(*Shot(), behind.x, behind.y, 2)), lit * 0.8f) << "a spot without shadows";
    lamp->shadows = true;
    QualitySettings::SetQualityLevel(QualitySettings::kLowest);
    const float atLow = Luma(MeanAround(*Shot(), behind.x, behind.y, 2));
    QualitySettings::SetQualityLevel(QualitySettings::kHighest);
    EXPECT_GT(atLow, lit * 0.8f) << "no shadows at the lowest quality";
}

// The last pass: corners darker than the middle of a flat grey screen, and grain
// that changes from frame to frame without moving the mean.
TEST_F(DrawingTest, TheScreensFinishDarkensTheCornersAndMovesItsGrainEachFrame) {
    Camera* cam = MakeCamera("Eye", Vec3(0));
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.5f, 0.5f, 0.5f);
    RenderSettings::SetVignette(0.5f);
    RenderSettings::SetGrain(0.0f);
    const auto plain = Shot();
    EXPECT_LT(Luma(MeanAround(*plain, 4, 4, 3)),
              Luma(MeanAround(*plain, kWidth / 2.0f, kHeight / 2.0f)) * 0.8f);
    EXPECT_NEAR(Luma(MeanAround(*plain, kWidth / 2.0f, kHeight / 2.0f)), 0.5f, 0.02f)
        << "the middle as drawn";

    RenderSettings::SetGrain(0.08f);
    const auto first = Shot();
    const auto second = Shot();
    int changed = 0;
    for (int x = 100; x < 140; ++x)
        if (first->GetPixel(x, kHeight / 2).r != second->GetPixel(x, kHeight / 2).r) ++changed;
    EXPECT_GT(changed, 20) << "the grain moves";
    EXPECT_NEAR(Luma(MeanAround(*first, kWidth / 2.0f, kHeight / 2.0f, 8)), 0.5f, 0.03f)
        << "and keeps the mean";
    const std::vector<float> grain = SortedLumas(*first, kWidth / 2.0f, kHeight / 2.0f, 8);
    EXPECT_LT(grain.back() - grain.front(), 0.2f) << "subtle";
}

TEST_F(DrawingTest, ACameraWithAHigherDepthDrawsItsLayerOnTop) {
    constexpr int kHeld = 12;
    Camera* main = MakeCamera("Main", Vec3(0));
    // Bit 12 is the held layer. This camera draws every other layer and the second camera draws
    // only that one, so neither draws the other's box.
    main->cullingMask = ~(1 << kHeld);
    Camera* held = MakeCamera("Held", Vec3(0));
    held->depth = 1;
    // Only depth is cleared, so the main camera's colours stay. Without that clear the green box
    // at z = 8 would fail the depth test behind the red one at z = 4.
    held->clearFlags = CameraClearFlags::Depth;
    held->cullingMask = 1 << kHeld;
    Box("Near", Vec3(0, 0, 4), Vec3(1), ColoredMaterial("Unlit", Color::red()));
    // Further away than the red box, yet drawn over it.
    Box("Held", Vec3(0, 0, 8), Vec3(1), ColoredMaterial("Unlit", Color::green()))->SetLayer(kHeld);

    const Rgb top = MeanAround(*Shot(), kWidth / 2.0f, kHeight / 2.0f);
    EXPECT_GT(top.g, 0.9f);
    EXPECT_LT(top.r, 0.1f);
    held->SetEnabled(false);
    const Rgb below = MeanAround(*Shot(), kWidth / 2.0f, kHeight / 2.0f);
    EXPECT_GT(below.r, 0.9f) << "the main camera leaves the held layer out";
    EXPECT_LT(below.g, 0.1f);
}

TEST_F(DrawingTest, RenderTexturesShowTheRightWayUpOnMaterialsAndInTheUi) {
    Texture* picture = Texture::CreateRenderTarget("test/portal", 128, 128);
    Camera* portal = MakeCamera("PortalCam", Vec3(100, 0, 0));
    portal->targetTexture = picture;
    Box("Up", Vec3(100, 1.2f, 5), Vec3(6, 2, 1), ColoredMaterial("Unlit", Color::red()));
    Box("Down", Vec3(100, -1.2f, 5), Vec3(6, 2, 1), ColoredMaterial("Unlit", Color(0, 0, 1)));

    MakeCamera("Main", Vec3(0));
    Material* surface = ColoredMaterial("Unlit", Color::white());
    surface->SetMainTexture(picture);
    auto* quad = GameObject::Create("Portal");
    quad->transform()->SetPosition(Vec3(0, 0, 3));
    quad->transform()->SetLocalScale(Vec3(3, 3, 1));
    quad->AddComponent<MeshFilter>()->mesh = Mesh::Primitive("Quad");
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(surface);

    // The same picture as a UI image in the top-left corner (v = 0 is its top row).
    UiDrawSource::Set([picture](Vec2 screen, UiDrawList& out) {
        out.batches.clear();  // a builder replaces last frame's list
        UiBatch& b = out.batches.emplace_back();
        b.texture = picture;
        const float x0 = 0, x1 = 64, y0 = screen.y - 64, y1 = screen.y;
        const Color w = Color::white();
        b.vertices = {{{x0, y1}, {0, 0}, w}, {{x1, y1}, {1, 0}, w}, {{x1, y0}, {1, 1}, w},
                      {{x0, y1}, {0, 0}, w}, {{x1, y0}, {1, 1}, w}, {{x0, y0}, {0, 1}, w}};
    });
    const auto shot = Shot();
    const Vec3 upper = MakeCamera("Probe", Vec3(0))->WorldToScreenPoint(Vec3(0, 0.8f, 3));
    const Vec3 lower = Camera::allCameras().back()->WorldToScreenPoint(Vec3(0, -0.8f, 3));
    EXPECT_GT(MeanAround(*shot, upper.x, upper.y).r, 0.8f);
    EXPECT_GT(MeanAround(*shot, lower.x, lower.y).b, 0.8f);
    EXPECT_GT(MeanAround(*shot, 32, kHeight - 16).r, 0.8f) << "UI image, upper half";
    EXPECT_GT(MeanAround(*shot, 32, kHeight - 48).b, 0.8f) << "UI image, lower half";
}

// A portal's picture is taken at each pixel's own place on the screen, so a surface
// in the upper half of the view shows only the upper half of a picture of the same
// view; light shafts add to what is behind them, and their black adds nothing.
TEST_F(DrawingTest, ScreenSpacePicturesLineUpWithTheViewAndAdditiveShaftsLightWhatIsBehind) {
    Texture* picture = Texture::CreateRenderTarget("test/portalView", kWidth, kHeight);
    Camera* portal = MakeCamera("PortalCam", Vec3(100, 0, 0));
    portal->targetTexture = picture;
    Box("Up", Vec3(100, 1.2f, 5), Vec3(8, 2.4f, 1), ColoredMaterial("Unlit", Color::red()));
    Box("Down", Vec3(100, -1.2f, 5), Vec3(8, 2.4f, 1), ColoredMaterial("Unlit", Color(0, 0, 1)));

    MakeCamera("Main", Vec3(0));
    Box("Wall", Vec3(0, 0, 8), Vec3(20, 20, 1), ColoredMaterial("Unlit", Color(0.2f, 0.2f, 0.2f)));
    Material* surface = ColoredMaterial("Unlit/ScreenSpace", Color::white());
    surface->SetMainTexture(picture);
    auto quad = [](const char* name, Vec3 at, Vec3 size, Material* material) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(size);
        go->AddComponent<MeshFilter>()->mesh = Mesh::Primitive("Quad");
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    };
    quad("Portal", Vec3(-0.8f, 0.9f, 3), Vec3(1.2f, 1.2f, 1), surface);
    quad("Shaft", Vec3(0.8f, -0.6f, 3), Vec3(1.2f, 1.2f, 1),
         ColoredMaterial("Unlit/Additive", Color(0.5f, 0, 0, 1)));
    quad("Dark", Vec3(0.8f, 0.9f, 3), Vec3(1.2f, 1.2f, 1), ColoredMaterial("Unlit/Additive", Color::black()));

    const auto shot = Shot();
    const Camera* main = Camera::allCameras()[1];
    const Vec3 portalLow = main->WorldToScreenPoint(Vec3(-0.8f, 0.45f, 3));
    EXPECT_GT(MeanAround(*shot, portalLow.x, portalLow.y).r, 0.8f) << "the picture's upper half, red";
    EXPECT_LT(MeanAround(*shot, portalLow.x, portalLow.y).b, 0.1f);
    const Rgb wall = MeanAround(*shot, main->WorldToScreenPoint(Vec3(-0.8f, -0.6f, 3)).x,
                                main->WorldToScreenPoint(Vec3(-0.8f, -0.6f, 3)).y);
    const Vec3 lit = main->WorldToScreenPoint(Vec3(0.8f, -0.6f, 3));
    const Rgb shaft = MeanAround(*shot, lit.x, lit.y);
    EXPECT_GT(shaft.r, wall.r + 0.3f) << "the shaft adds its red";
    EXPECT_NEAR(shaft.g, wall.g, 0.02f) << "and nothing else";
    const Vec3 dark = main->WorldToScreenPoint(Vec3(0.8f, 0.9f, 3));
    EXPECT_NEAR(MeanAround(*shot, dark.x, dark.y).r, wall.r, 0.02f) << "black adds nothing";
}

// Seen from straight above: a path lying on the floor with its colours running from
// red to blue, a line turned to face the camera, and a striped picture repeating
// once a metre that marches along the path with the clock.
TEST_F(DrawingTest, LinesAreRibbonsInTheirColoursWithTheirPictureMarchingAlong) {
    Camera* cam = MakeCamera("Above", Vec3(0, 5, 0), Vec3(90, 0, 0));
    cam->clearFlags = CameraClearFlags::SolidColor;
    auto line = [](const char* name, Vec3 from, Vec3 to, Material* material) {
        auto* go = GameObject::Create(name);
        auto* l = go->AddComponent<LineRenderer>();
        l->SetPositions({from, to});
        l->startWidth = l->endWidth = 0.5f;
        l->SetSharedMaterial(material);
        return l;
    };
    LineRenderer* path =
        line("Path", Vec3(-2, 0, 0), Vec3(2, 0, 0), ColoredMaterial("Unlit", Color::white()));
    path->transform()->SetEulerAngles(Vec3(90, 0, 0));
    path->alignment = LineAlignment::TransformZ;
    path->startColor = Color::red();
    path->endColor = Color(0, 0, 1);
    line("Facing", Vec3(-2, 0, 1.5f), Vec3(2, 0, 1.5f), ColoredMaterial("Unlit", Color::green()));
    auto at = [&](float x, float z) {
        const Vec3 p = cam->WorldToScreenPoint(Vec3(x, 0, z));
        return Vec2(p.x, p.y);
    };
    auto shot = Shot();
    auto colourAt = [&](float x, float z) {
        const Vec2 p = at(x, z);
        return MeanAround(*shot, p.x, p.y, 2);
    };
    EXPECT_GT(colourAt(-1.8f, 0).r, 0.8f);
    EXPECT_LT(colourAt(-1.8f, 0).b, 0.2f);
    EXPECT_GT(colourAt(1.8f, 0).b, 0.8f);
    EXPECT_LT(colourAt(1.8f, 0).r, 0.2f);
    EXPECT_LT(Luma(colourAt(0, 0.5f)), 0.05f) << "beside the path: the background";
    EXPECT_GT(colourAt(0, 1.5f).g, 0.8f) << "the facing line shows its width to the camera";

    Texture* stripes = Texture::Create("test/line-stripes", 2, 1);
    stripes->SetPixel(0, 0, Color::white());
    stripes->SetPixel(1, 0, Color::black());
    stripes->filter = FilterMode::Point;
    stripes->MarkChanged();
    path->material()->SetMainTexture(stripes);
    path->startColor = path->endColor = Color::white();
    path->textureMode = LineTextureMode::Tile;
    path->textureScrollSpeed = Vec2(0.5f, 0);
    shot = Shot();
    // Each metre from the start: white for its first half, black for the second.
    EXPECT_GT(Luma(colourAt(-1.75f, 0)), 0.9f);
    EXPECT_LT(Luma(colourAt(-1.25f, 0)), 0.1f);
    EXPECT_GT(Luma(colourAt(0.25f, 0)), 0.9f);
    Frames(59);  // a second in all: half a repeat on
    shot = Shot();
    EXPECT_LT(Luma(colourAt(-1.75f, 0)), 0.1f);
    EXPECT_GT(Luma(colourAt(-1.25f, 0)), 0.9f);
}

// A render texture that no camera has drawn into yet is made on its first use as a
// picture; making it must not leave the drawing pointed at it.
TEST_F(DrawingTest, AFreshRenderTextureShowsBlackAndWhatIsDrawnAfterItStillReachesTheScreen) {
    Camera* cam = MakeCamera("Main", Vec3(0));
    Material* screen = ColoredMaterial("Unlit", Color::white());
    screen->SetMainTexture(Texture::CreateRenderTarget("test/fresh-scene", 64, 64));
    Box("Screen", Vec3(-1.5f, 0, 4), Vec3(1), screen);  // nearer: drawn first
    Box("Red", Vec3(1.5f, 0, 6), Vec3(1), ColoredMaterial("Unlit", Color::red()));
    Texture* freshUi = Texture::CreateRenderTarget("test/fresh-ui", 64, 64);
    UiDrawSource::Set([freshUi](Vec2, UiDrawList& out) {
        out.batches.clear();
        auto quad = [&](Vec4 r, Texture* texture, Color c) {
            UiBatch& b = out.batches.emplace_back();
            b.texture = texture;
            const float x0 = r.x, y0 = r.y, x1 = r.x + r.z, y1 = r.y + r.w;
            b.vertices = {{{x0, y0}, {0, 1}, c}, {{x0, y1}, {0, 0}, c}, {{x1, y1}, {1, 0}, c},
                          {{x0, y0}, {0, 1}, c}, {{x1, y1}, {1, 0}, c}, {{x1, y0}, {1, 1}, c}};
        };
        quad({0, 0, 40, 40}, freshUi, Color::white());
        quad({kWidth - 40.0f, 0, 40, 40}, nullptr, Color::green());
    });
    const auto shot = Shot();
    const Vec3 screenAt = cam->WorldToScreenPoint(Vec3(-1.5f, 0, 3.5f));
    const Vec3 redAt = cam->WorldToScreenPoint(Vec3(1.5f, 0, 5.5f));
    EXPECT_LT(Luma(MeanAround(*shot, screenAt.x, screenAt.y)), 0.05f);
    EXPECT_GT(MeanAround(*shot, redAt.x, redAt.y).r, 0.8f);
    EXPECT_LT(Luma(MeanAround(*shot, 20, 20)), 0.05f);
    EXPECT_GT(MeanAround(*shot, kWidth - 20.0f, 20).g, 0.8f);
}

TEST_F(DrawingTest, TheUiIsDrawnOverTheSceneWithItsClipRectangles) {
    Camera* cam = MakeCamera("Main", Vec3(0));
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.2f, 0.2f, 0.2f);
    Box("Behind", Vec3(0, 0, 4), Vec3(10, 10, 1), ColoredMaterial("Unlit", Color::white()));
    UiDrawSource::Set([](Vec2, UiDrawList& out) {
        out.batches.clear();
        auto quad = [&](Vec4 r, Color c, Vec4 clip) {
            UiBatch& b = out.batches.emplace_back();
            b.clip = clip;
            const float x0 = r.x, y0 = r.y, x1 = r.x + r.z, y1 = r.y + r.w;
            b.vertices = {{{x0, y0}, {0, 1}, c}, {{x0, y1}, {0, 0}, c}, {{x1, y1}, {1, 0}, c},
                          {{x0, y0}, {0, 1}, c}, {{x1, y1}, {1, 0}, c}, {{x1, y0}, {1, 1}, c}};
        };
        quad({10, 10, 60, 40}, Color::green(), {0, 0, 0, 0});
        quad({100, 100, 80, 40}, Color(0, 0, 1, 0.5f), {100, 100, 40, 40});  // right half clipped away
    });
    const auto shot = Shot();
    EXPECT_GT(MeanAround(*shot, 40, 30).g, 0.9f);
    const Rgb half = MeanAround(*shot, 120, 120);
    EXPECT_NEAR(half.b, 1.0f, 0.05f);
    EXPECT_NEAR(half.r, 0.5f, 0.05f) << "blended half and half over white";
    EXPECT_GT(MeanAround(*shot, 160, 120).r, 0.95f) << "clipped: the white box shows";
}

// The HUD's interaction and notification labels, as their templates make them,
// over a white wall: a dark plate behind each text keeps the white glyphs readable,
// hugs the text rather than the whole rectangle, and fades with the text.
TEST_F(DrawingTest, HudLabelsKeepAPlateSizedToTheirTextOverABrightScene) {
    engine->AddSystem(std::make_unique<UiSystem>());
    MakeCamera("Main", Vec3(0));
    Box("Wall", Vec3(0, 0, 4), Vec3(20, 20, 1), ColoredMaterial("Unlit", Color::white()));
    auto* canvas = GameObject::Create("HUD")->AddComponent<Canvas>();
    auto label = [&](const char* templateName, float y, const char* words) {
        GameObject* go = SceneFile::InstantiateTemplate(templateName, canvas->transform(), nullptr, nullptr);
        go->transform()->SetLocalScale(Vec3(1.0f));  // the HUD grows the interaction label in
        auto* rect = go->GetComponent<RectTransform>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta({300, 40});
        rect->SetAnchoredPosition({0, y});
        Text* text = go->GetComponent<Text>();
        text->text = words;
        return text;
    };
    Text* interaction = label("HudInteractionLabel", 50, "Cabinet");
    Text* notification = label("HudNotificationLabel", -50, "Saved");
    // Where a one-line text sits in its rectangle: centred across, at the top or in the middle.
    auto blockCentre = [](const Text* text) {
        Vec3 corners[4];
        text->rectTransform()->GetWorldCorners(corners);
        const float top = corners[1].y, bottom = corners[0].y;
        const bool upper = text->alignment == TextAnchor::UpperCenter;
        return Vec2((corners[0].x + corners[2].x) / 2,
                    upper ? top - text->preferredHeight() / 2 : (top + bottom) / 2);
    };

    const auto shot = Shot();
    for (const Text* text : {interaction, notification}) {
        SCOPED_TRACE(text->gameObject()->name());
        const Vec2 at = blockCentre(text);
        const std::vector<float> block = SortedLumas(*shot, at.x, at.y, 6);
        EXPECT_GT(block.back(), 0.85f) << "white glyphs";
        EXPECT_LT(MeanOfShare(block, 0.0f, 0.3f), 0.45f) << "on a dark plate between them";
        const float beyond = text->preferredWidth() / 2 + 30;
        EXPECT_GT(Luma(MeanAround(*shot, at.x + beyond, at.y, 2)), 0.95f) << "the plate ends near the text";
    }

    notification->color.a = 0.0f;  // faded out: its plate goes with it
    const Vec2 at = blockCentre(notification);
    EXPECT_GT(SortedLumas(*Shot(), at.x, at.y, 6).front(), 0.95f);
}

// Drives the glitch screen shader the way the madness effect does.
class GlitchProbe : public ImageEffect {
public:
    // Awake fills this in, and the test then sets shader properties on it between shots.
    Material* material = nullptr;
    void Awake() override { material = Material::Create(Shader::Find("Glitch")); }
    void OnRenderImage(Texture* source, Texture* destination) override {
        Graphics::Blit(source, destination, material);
    }
};

// A pixel counts once if at least one of its channels differs by more than the threshold. The
// loops follow the size of a, so b must be at least as large.
int CountDiffering(const Texture& a, const Texture& b, float threshold) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (std::abs(p.r - q.r) > threshold || std::abs(p.g - q.g) > threshold ||
                std::abs(p.b - q.b) > threshold)
                ++n;
        }
    return n;
}

// Red and blue must both be strong, which leaves out the pure red and blue boxes. The limit on
// green leaves out the white band.
int CountMagenta(const Texture& t) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const Color c = t.GetPixel(x, y);
            if (c.r > 0.4f && c.b > 0.4f && c.g < 0.6f) ++n;
        }
    return n;
}

TEST_F(DrawingTest, TheGlitchPassCopiesAtRestTearsAndSplitsColoursWhenDriven) {
    // Red on the left, blue on the right, a white band near the bottom.
    MakeCamera("Main", Vec3(0));
    Box("Left", Vec3(-5, 0, 10), Vec3(10, 20, 1), ColoredMaterial("Unlit", Color::red()));
    Box("Right", Vec3(5, 0, 10), Vec3(10, 20, 1), ColoredMaterial("Unlit", Color(0, 0, 1)));
    // Without the band the picture looks the same at every height, and moving rows from bottom to
    // top would change nothing that the test could see.
    Box("Band", Vec3(0, -4.5f, 9), Vec3(20, 0.6f, 1), ColoredMaterial("Unlit", Color::white()));
    const auto plain = Shot();
    // The plain picture has no magenta, so whatever is counted later comes from the effect.
    ASSERT_EQ(CountMagenta(*plain), 0);

    auto* glitch = Camera::allCameras().front()->gameObject()->AddComponent<GlitchProbe>();
    // The threshold lies between one and two steps of an 8-bit channel, so a rounding difference
    // of one step is allowed.
    EXPECT_EQ(CountDiffering(*Shot(), *plain, 1.5f / 255.0f), 0) << "at rest the pass is an exact copy";

    // The top quarter of the screen shows the picture's bottom quarter.
    glitch->material->SetFloat("flip_up", 0.25f);
    const auto torn = Shot();
    const int band = kHeight / 4;
    int mismatched = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color got = torn->GetPixel(x, y);
            // Rows count from the top here. With a band of 60, row 0 must show plain row 180 and
            // row 59 plain row 239, shifted and not mirrored, while rows from 60 on stay as they
            // were.
            const Color want = plain->GetPixel(x, y < band ? y + kHeight - band : y);
            if (std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b) > 0.02f)
                ++mismatched;
        }
    EXPECT_EQ(mismatched, 0);

    // Every property driven at once, from a fixed seed.
    Random::InitState(20240611);
    // The values below are drawn one after another from the seed, so adding or moving a Random
    // call changes the ones that follow.
    Material* m = glitch->material;
    m->SetTexture("_DispTex", AssetDatabase::Load<Texture>("textures/glitch_displacement.png"));
    m->SetFloat("_Intensity", 1.0f);
    m->SetFloat("_ColorIntensity", 1.0f);
    m->SetFloat("filterRadius", Random::Range(1.5f, 3.0f) * (Random::value() < 0.5f ? -1.0f : 1.0f));
    const Vec3 direction =
        Rotation::AngleAxis(static_cast<float>(Random::Range(0, 360)), Vectors::forward) * Vec3(1, 1, 1);
    m->SetVector("direction", Vec4(direction, 0.0f));
    m->SetFloat("flip_up", Random::Range(0.05f, 0.2f));
    m->SetFloat("flip_down", 1.0f - Random::Range(0.05f, 0.2f));
    m->SetFloat("displace", Random::Range(0.5f, 1.0f));
    m->SetFloat("scale", 1.0f - Random::value() * 0.5f);
    const auto mad = Shot();
    // The limit is a tenth of the 76800 pixels, so 7680. The wide colour threshold of 0.15 keeps
    // slight shifts in shade out of the count.
    EXPECT_GT(CountDiffering(*mad, *plain, 0.15f), kWidth * kHeight / 10) << "much of the picture moved";
    EXPECT_GT(CountMagenta(*mad), 100) << "red and blue split into each other";
}

TEST_F(DrawingTest, PaintingIntoARenderTextureAndErasingFogHoles) {
    Texture* map = Texture::CreateRenderTarget("test/map", 64, 64);
    Texture* red = Texture::Create("test/red", 2, 2);
    red->Fill(Color::red());
    // This frame has to come before the painting, as it supplies the black that must show through
    // the hole later.
    Frames(1);  // no camera: a black screen
    Graphics::Clear(map, Color::white());
    // Painting rectangles have their origin at the top left, unlike screen points, so this quarter
    // is checked at h * 0.75 below.
    Graphics::DrawTexture(map, Vec4(0, 0, 32, 32), red);  // top-left quarter
    Material* hole = Material::Create(Shader::Find("Map/FogHole"));
    // The hole removes alpha instead of painting black. It can be seen only because the map is
    // then blitted with a transparent material.
    Graphics::DrawTexture(map, Vec4(32, 32, 32, 32), nullptr, hole);  // hole in the bottom-right quarter
    Graphics::Blit(map, nullptr, Material::Create(Shader::Find("Unlit/Transparent")));
    // ReadScreen is used because Shot would run another frame and draw over the map that was just
    // blitted.
    const auto shot = ReadScreen();
    const float w = kWidth, h = kHeight;
    EXPECT_GT(MeanAround(*shot, w * 0.25f, h * 0.75f).r, 0.9f);
    EXPECT_LT(MeanAround(*shot, w * 0.25f, h * 0.75f).g, 0.1f);
    EXPECT_GT(Luma(MeanAround(*shot, w * 0.75f, h * 0.75f)), 0.9f);
    EXPECT_LT(Luma(MeanAround(*shot, w * 0.75f, h * 0.25f)), 0.05f)
        << "the hole lets the black screen through";
    // On the 64-pixel map this is about (33, 63), the very corner of the hole's rectangle. The
    // opening must fade out before the corners rather than fill the square.
    EXPECT_GT(Luma(MeanAround(*shot, w * 0.52f, h * 0.02f, 1)), 0.9f) << "the hole's corner keeps the fog";
}

// A render texture's filter can change after it was first drawn into.
TEST_F(DrawingTest, ARenderTexturesFilterChangeReachesTheGpu) {
    Texture* corner = Texture::CreateRenderTarget("test/corner", 2, 2);
    Texture* white = Texture::Create("test/white", 1, 1);
    white->Fill(Color::white());
    // The order of the two calls below matters: the first puts the texture into use with one
    // filter, the second changes the filter on that same texture.
    const auto show = [&](FilterMode filter) {
        corner->filter = filter;
        Graphics::Clear(corner, Color::black());
        Graphics::DrawTexture(corner, Vec4(0, 0, 1, 1), white);  // the top-left texel
        Graphics::Blit(corner, nullptr);
        // The point is inside the white texel's quarter, but near the middle of the screen.
        // Bilinear filtering gives white a weight of 0.6 along each axis there, so about 0.36 in
        // all, while nearest gives the full 1.
        return Luma(MeanAround(*ReadScreen(), kWidth * 0.45f, kHeight * 0.55f, 1));
    };
    Frames(1);
    EXPECT_GT(show(FilterMode::Point), 0.95f) << "nearest: the texel's own colour";
    EXPECT_LT(show(FilterMode::Bilinear), 0.8f) << "bilinear: blended with its black neighbours";
}

TEST_F(DrawingTest, WithoutACameraOnTheScreenANoticeIsDrawnInsteadOfBlack) {
    engine->AddSystem(std::make_unique<NoCameraNotice>());
    auto brightestMiddle = [](const Texture& shot) {
        float b = 0;
        for (int x = 20; x < kWidth - 20; x += 2)
            for (int y = kHeight / 3; y < kHeight * 2 / 3; y += 2)
                b = std::max(b, Luma(MeanAround(shot, static_cast<float>(x), static_cast<float>(y), 0)));
        return b;
    };
    auto noticeShown = [&](const Texture& shot) {
        return Luma(MeanAround(shot, 4, 4, 2)) > 0.08f && brightestMiddle(shot) > 0.6f;
    };
    EXPECT_TRUE(noticeShown(*Shot())) << "a lit backdrop and the notice's text";
    Frames(2);
    const auto warnings = log.Messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "warned once, not every frame";
    EXPECT_THAT(warnings[0], ::testing::HasSubstr("has no camera that draws to the screen"));

    // A camera drawing only into a texture leaves the screen without one.
    Camera* cam = MakeCamera("Eye", Vec3(0));
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::black();
    cam->targetTexture = Texture::CreateRenderTarget("test/elsewhere", 16, 16);
    EXPECT_TRUE(noticeShown(*Shot()));
    cam->targetTexture = nullptr;
    const auto drawn = Shot();
    EXPECT_FALSE(noticeShown(*drawn));
    EXPECT_LT(brightestMiddle(*drawn), 0.05f) << "the camera's own black picture";
}

using velmoor_test::ProgramRun;

// The prefix lets a test change the environment the program starts in, as the test without a
// display does with env.
ProgramRun RunVelmoor(const std::string& args, const std::string& prefix = "") {
    return velmoor_test::RunProgram(VELMOOR_EXE, args, prefix);
}

TEST(ProgramScreenshot, TheDemoSceneIsWrittenAfterItsFrames) {
    velmoor_test::TempDir dir;
    const std::string file = dir.str() + "/demo.png";
    const ProgramRun r = RunVelmoor("--scene Demo --frames 5 --width 320 --height 180 --screenshot " + file +
                                    " --home " + dir.str());
    ASSERT_EQ(r.code, 0) << r.output;
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture shot;
    ASSERT_TRUE(shot.LoadImage(bytes.data(), bytes.size()));
    EXPECT_EQ(shot.width(), 320);
    EXPECT_EQ(shot.height(), 180);
    float brightest = 0;
    for (int x = 80; x < 240; x += 4)
        for (int y = 20; y < 140; y += 4)
            brightest =
                std::max(brightest, Luma(MeanAround(shot, static_cast<float>(x), static_cast<float>(y), 1)));
    EXPECT_GT(brightest, 0.25f) << "the flashlight's pool of light";
    EXPECT_LT(Luma(MeanAround(shot, 4, 176, 3)), 0.1f) << "a dark corner";
    // The title label sits at the bottom left over the dark floor: bright glyph
    // pixels inside its line, none in the same band past its end.
    auto brightestIn = [&](int x0, int x1, int y0, int y1) {
        float b = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = y0; y < y1; ++y)
                b = std::max(b, Luma(MeanAround(shot, static_cast<float>(x), static_cast<float>(y), 0)));
        return b;
    };
    EXPECT_GT(brightestIn(12, 120, 10, 34), 0.7f) << "text pixels of the title";
    EXPECT_LT(brightestIn(12, 120, 40, 50), 0.3f) << "above the title's line";

    const ProgramRun bad = RunVelmoor("--scene Demo --frames 2 --width 64 --height 64 --screenshot " +
                                      dir.str() + "/missing/dir/x.png --home " + dir.str());
    EXPECT_EQ(bad.code, 1);
    EXPECT_THAT(bad.output, ::testing::HasSubstr("no screenshot written to"));
}

std::unique_ptr<Texture> LoadPng(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto shot = std::make_unique<Texture>();
    EXPECT_TRUE(shot->LoadImage(bytes.data(), bytes.size())) << file;
    return shot;
}

// Mean of |a - b| over the pixels, as luma 0..1.
float MeanDifference(const Texture& a, const Texture& b) {
    float sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color ca = a.GetPixel(x, y), cb = b.GetPixel(x, y);
            sum += std::abs(Luma({ca.r, ca.g, ca.b}) - Luma({cb.r, cb.g, cb.b}));
        }
    return sum / static_cast<float>(a.width() * a.height());
}

// The test room, a room with something to do, looks right from its first frame.
TEST(ProgramScreenshot, TheTestRoomIsPlayableAndLooksRightFromItsFirstFrame) {
    velmoor_test::TempDir dir;
    const std::string common =
        "--scene TestRoom --frame-time 0.0166667 --width 320 --height 180 --home " + dir.str();
    ASSERT_EQ(RunVelmoor("--frames 1 --screenshot " + dir.str() + "/first.png " + common).code, 0);
    const ProgramRun r = RunVelmoor("--frames 30 --screenshot " + dir.str() + "/later.png " + common);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_THAT(r.output, ::testing::Not(::testing::HasSubstr("no camera")));
    const auto first = LoadPng(dir.str() + "/first.png");
    const auto later = LoadPng(dir.str() + "/later.png");
    ASSERT_EQ(first->width(), 320);
    // Not blank: the room's lit walls and floor vary across the picture.
    float darkest = 1, brightest = 0;
    for (int x = 100; x < 320; x += 8)
        for (int y = 10; y < 170; y += 8) {
            const float l = Luma(MeanAround(*first, static_cast<float>(x), static_cast<float>(y), 1));
            darkest = std::min(darkest, l);
            brightest = std::max(brightest, l);
        }
    EXPECT_GT(brightest, 0.12f);
    EXPECT_GT(brightest - darkest, 0.08f);
    EXPECT_LT(MeanDifference(*first, *later), 0.005f) << "the first frame already faces the room";
}

TEST(ProgramScreenshot, AWindowedRunWithAFrameTimeReplaysExactly) {
    velmoor_test::TempDir dir;
    dir.Write("walk.txt",
              "frame 3 axis Vertical 1\nframe 15 axis Horizontal 1\nframe 25 axis Horizontal 0\n");
    auto run = [&](const std::string& name) {
        const ProgramRun r = RunVelmoor(
            "--scene TestRoom --frames 40 --frame-time 0.02 --seed 5 --width 320 "
            "--height 180 --input " +
            dir.str() + "/walk.txt --screenshot " + dir.str() + "/" + name + " --home " + dir.str() + "/" +
            name + ".home");
        EXPECT_EQ(r.code, 0) << r.output;
        return LoadPng(dir.str() + "/" + name);
    };
    const auto a = run("a.png");
    const auto b = run("b.png");
    EXPECT_EQ(MeanDifference(*a, *b), 0.0f);
}

TEST(ProgramScreenshot, WithoutADisplayTheProgramSaysSoInsteadOfDrawingUnseen) {
    velmoor_test::TempDir dir;
    // Both variables are removed, since either one could still lead the program to a display.
    const ProgramRun r =
        RunVelmoor("--scene Demo --frames 2 --home " + dir.str(), "env -u DISPLAY -u WAYLAND_DISPLAY ");
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.output, ::testing::HasSubstr("cannot open a window (no display found"));
    EXPECT_THAT(r.output, ::testing::HasSubstr("run with --headless"));
}

}  // namespace
