// What the render system asks of its back end, seen through the recording back end:
// camera order, culling and sorting, image-effect chains, scene render settings,
// materials from files and camera projections.
#include "RenderTestScene.h"
#include "platform/core/Asset.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/LightFlicker.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/UiDrawList.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace platform;
using render_test::Box;
using render_test::ColoredMaterial;
using render_test::MakeCamera;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Builds small scenes, runs frames and compares what the recording back end noted down: views with
// their targets and objects, blits, clears, finishes and UI batches. The fixture hands that back
// end to the render system and keeps a plain pointer for reading it. Its records add up over
// frames, so a test that compares two setups calls Reset between them. Other tests go round the
// back end and check scene settings, material files, shader lookups and camera projections
// directly.
class RenderSystemTest : public velmoor_test::EngineTest {
protected:
    RenderSystemTest() {
        Screen::Set(640, 360);
        auto b = std::make_unique<RecordingRenderBackend>();
        // Taken before the move, which leaves b null. The render system owns the back end from
        // then on, so this pointer is good only for as long as the system keeps it.
        backend = b.get();
        render = engine->AddSystem(std::make_unique<RenderSystem>(std::move(b)));
    }
    RecordingRenderBackend* backend;
    RenderSystem* render;
};

TEST_F(RenderSystemTest, CamerasIntoTexturesDrawFirstThenTheScreenByDepth) {
    // Made before Main though it has the higher depth, so creation order alone would give the
    // wrong result.
    MakeCamera("Top", Vec3(0))->depth = 1;
    MakeCamera("Main", Vec3(0))->depth = 0;
    Camera* portal = MakeCamera("Portal", Vec3(0));
    // The highest depth of the three: if depth alone decided, Portal would come last instead of
    // first.
    portal->depth = 5;
    portal->targetTexture = Texture::CreateRenderTarget("test/portal", 32, 32);
    Frames(1);
    std::vector<std::string> order;
    for (const auto& v : backend->views) order.push_back(v.camera->objectName());
    EXPECT_THAT(order, ElementsAre("Portal", "Main", "Top"));
    EXPECT_EQ(backend->views[0].target, portal->targetTexture.get());
    EXPECT_EQ(backend->views[1].target, nullptr);
}

TEST_F(RenderSystemTest, OpaqueNearestFirstThenTransparentFarthestFirst) {
    MakeCamera("Main", Vec3(0));
    // Opaque and transparent boxes are created interleaved and out of distance order. The opaque
    // ones stand at 4 and 9, the glass ones at 7 and 3, so the expected order comes from two
    // separate sorts running in opposite directions.
    Material* glass = ColoredMaterial("Unlit/Transparent", Color(1, 1, 1, 0.5f));
    Box("Far", Vec3(0, 0, 9));
    Box("GlassNear", Vec3(0.5f, 0, 3), Vec3(1), glass);
    Box("Near", Vec3(0, 0, 4));
    Box("GlassFar", Vec3(-0.5f, 0, 7), Vec3(1), glass);
    Box("Hidden", Vec3(0, 0, -6));
    Frames(1);
    ASSERT_EQ(backend->views.size(), 1u);
    EXPECT_THAT(backend->views[0].objects, ElementsAre("Near", "Far", "GlassFar", "GlassNear"));
    // Five boxes less the one behind the camera; culled objects are not counted.
    EXPECT_EQ(render->drawnLastFrame(), 4);
}

TEST_F(RenderSystemTest, LightsOffOrOutOfReachAreNotSent) {
    MakeCamera("Main", Vec3(0));
    auto light = [](const char* name, Vec3 at, LightType type, float range) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* l = go->AddComponent<Light>();
        l->type = type;
        l->range = range;
        return l;
    };
    // Range 0 and a place 50 up do not rule this one out, since a directional light has no reach
    // to test. With Near it makes up the two lights expected below.
    light("Sun", Vec3(0, 50, 0), LightType::Directional, 0);
    light("Near", Vec3(0, 0, 3), LightType::Point, 5);
    // It reaches 5 from z = -40, so its light ends at z = -35, well behind the camera.
    light("Behind", Vec3(0, 0, -40), LightType::Spot, 5);
    // Same place, type and range as Near, so being switched off is the one thing that can leave it
    // out.
    light("Off", Vec3(0, 0, 3), LightType::Point, 5)->SetEnabled(false);
    Frames(1);
    ASSERT_EQ(backend->views.size(), 1u);
    EXPECT_EQ(backend->views[0].lights, 2);
}

// Records its calls and passes the picture on through a material.
class EffectProbe : public ImageEffect {
public:
    std::vector<std::pair<Texture*, Texture*>> calls;
    Material* material = nullptr;
    float intensity = 0.0f;
    void OnRenderImage(Texture* source, Texture* destination) override {
        calls.emplace_back(source, destination);
        // Made on the first call and kept for later frames. Each probe has a material of its own,
        // so the intensities of two probes in one chain do not overwrite each other.
        if (!material) material = Material::Create(Shader::Find("Glitch"));
        material->SetFloat("_Intensity", intensity);
        Graphics::Blit(source, destination, material);
    }
};

TEST_F(RenderSystemTest, ImageEffectsChainFromTheCameraPictureToItsTarget) {
    Camera* cam = MakeCamera("Main", Vec3(0));
    auto* first = cam->gameObject()->AddComponent<EffectProbe>();
    auto* skipped = cam->gameObject()->AddComponent<EffectProbe>();
    auto* second = cam->gameObject()->AddComponent<EffectProbe>();
    // Switched off in the middle of the chain, to show that its neighbours are joined directly.
    skipped->SetEnabled(false);
    first->intensity = 0.25f;
    second->intensity = 0.75f;
    Frames(1);

    ASSERT_EQ(first->calls.size(), 1u);
    ASSERT_EQ(second->calls.size(), 1u);
    EXPECT_TRUE(skipped->calls.empty());
    Texture* picture = first->calls[0].first;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(backend->views[0].target, picture) << "the camera draws into the first effect's source";
    EXPECT_EQ(picture->width(), 640);
    EXPECT_EQ(picture->height(), 360);
    ASSERT_NE(first->calls[0].second, nullptr);
    EXPECT_NE(first->calls[0].second, picture);
    // The first effect's output is the second's input, with nothing in between for the disabled
    // probe.
    EXPECT_EQ(second->calls[0].first, first->calls[0].second);
    EXPECT_EQ(second->calls[0].second, nullptr) << "the last effect writes the screen";

    ASSERT_EQ(backend->blits.size(), 2u);
    EXPECT_EQ(backend->blits[0].shader, "Glitch");
    EXPECT_FLOAT_EQ(backend->blits[0].properties.GetFloat("_Intensity"), 0.25f);
    EXPECT_FLOAT_EQ(backend->blits[1].properties.GetFloat("_Intensity"), 0.75f);
}

TEST_F(RenderSystemTest, ImageEffectsRunWithoutABackEndToo) {
    // The fixture's backend pointer must not be read after this, so the test looks only at what
    // the probe recorded.
    render->SetBackend(nullptr);
    Camera* cam = MakeCamera("Main", Vec3(0));
    cam->targetTexture = Texture::CreateRenderTarget("test/shot", 100, 50);
    auto* effect = cam->gameObject()->AddComponent<EffectProbe>();
    Frames(3);
    ASSERT_EQ(effect->calls.size(), 3u);
    ASSERT_NE(effect->calls[0].first, nullptr);
    // The source takes the size of the camera's target, 100 by 50, and not the 640 by 360 screen.
    EXPECT_EQ(effect->calls[0].first->width(), 100);
    EXPECT_EQ(effect->calls[0].second, cam->targetTexture.get());
}

// Drawing goes into render textures only: a plain picture is refused with an
// error instead of the drawing landing on the screen.
TEST_F(RenderSystemTest, DrawingCallsTakeRenderTexturesOnly) {
    Texture* map = Texture::CreateRenderTarget("test/map", 64, 64);
    Texture* picture = Texture::Create("test/picture", 64, 64);
    // The accepted calls come first: a plain picture may be read from, as in DrawTexture and the
    // first Blit, and a null destination stands for the screen. The empty error log below confirms
    // that none of the four was refused.
    Graphics::Clear(map, Color::white());
    Graphics::DrawTexture(map, Vec4(0, 0, 8, 8), picture);
    Graphics::Blit(picture, map);
    Graphics::Blit(map, nullptr);
    EXPECT_EQ(backend->clears, 1);
    EXPECT_EQ(backend->drawTextures.size(), 1u);
    EXPECT_EQ(backend->blits.size(), 2u);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());

    // Now the plain picture is the destination each time. The counts stay at 1, 1 and 2 because a
    // refused call never reaches the back end, and each refusal logs one error naming the texture.
    Graphics::Clear(picture, Color::white());
    Graphics::DrawTexture(picture, Vec4(0, 0, 8, 8), map);
    Graphics::Blit(map, picture);
    EXPECT_EQ(backend->clears, 1);
    EXPECT_EQ(backend->drawTextures.size(), 1u);
    EXPECT_EQ(backend->blits.size(), 2u);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("Graphics::Clear:: the texture 'test/picture' is not a render texture.",
                            "Graphics::DrawTexture:: the texture 'test/picture' is not a render texture.",
                            "Graphics::Blit:: the texture 'test/picture' is not a render texture."));
}

TEST_F(RenderSystemTest, TheUiIsCollectedOnceAFrameAtScreenSize) {
    Vec2 asked(0.0f);
    // The callback writes to the local variable asked, so it has to be removed before the test
    // returns; a later frame would otherwise write through a dangling reference.
    UiDrawSource::Set([&](Vec2 screen, UiDrawList& out) {
        asked = screen;
        out.batches.assign(1, UiBatch{});  // a builder replaces last frame's list
        out.batches.back().vertices.resize(3);
    });
    Frames(2);
    UiDrawSource::Set(nullptr);
    EXPECT_EQ(asked, Vec2(640, 360));
    // Two frames with one batch each. Collecting the list twice in a frame would give 4.
    EXPECT_EQ(backend->uiBatches, 2);
}

TEST_F(RenderSystemTest, ScenesSetTheirFogAndAmbientAndBadValuesAreReported) {
    // Comes before the writes because they go through content, the temporary folder that the loads
    // below read from.
    UseTempContent();
    content->Write("scenes/Foggy.json", R"({"name": "Foggy", "settings": {"render": {
        "ambient": [0.1, 0.2, 0.3], "fog": true, "fogMode": "Linear", "fogStart": 2, "fogEnd": 12,
        "fogColor": "#102030", "exposure": 1.5, "grain": 0.1, "vignette": 0.5}}, "objects": []})");
    content->Write("scenes/Plain.json", R"({"name": "Plain", "objects": []})");
    content->Write(
        "scenes/Broken.json",
        R"({"name": "Broken", "settings": {"render": {"fog": true, "fogDensity": "thick"}}, "objects": []})");

    ASSERT_EQ(SceneManager::LoadSceneNow("Foggy"), "");
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 12.0f);
    EXPECT_FLOAT_EQ(RenderSettings::ambientLight().g, 0.2f);
    EXPECT_FLOAT_EQ(RenderSettings::exposure(), 1.5f);
    EXPECT_FLOAT_EQ(RenderSettings::grain(), 0.1f);
    EXPECT_FLOAT_EQ(RenderSettings::vignette(), 0.5f);

    ASSERT_EQ(SceneManager::LoadSceneNow("Plain"), "");
    EXPECT_FALSE(RenderSettings::fog())
        << "a scene without a render block does not inherit the last one's fog";

    // The load still succeeds, shown by the empty result, because a bad render block is reported
    // in the log and does not stop the scene.
    ASSERT_EQ(SceneManager::LoadSceneNow("Broken"), "");
    // The block's "fog": true is valid by itself, yet it is dropped along with the bad fogDensity:
    // the block is applied as a whole or not at all.
    EXPECT_FALSE(RenderSettings::fog()) << "nothing of a bad block is applied";
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Broken.json"));
    EXPECT_THAT(errors[0], HasSubstr("field 'fogDensity'"));
}

TEST_F(RenderSystemTest, MaterialFilesNamePropertiesByTheShadersNames) {
    UseTempContent();
    // An empty file written first so that the textures folder exists when SavePng writes to it by
    // path.
    content->Write("textures/.keep", "");
    Texture pixels(2, 2);
    pixels.Fill(Color::red());
    ASSERT_TRUE(pixels.SavePng(content->str() + "/textures/red.png"));
    // One property of each accepted form: a list of numbers for a colour or vector, a path for a
    // texture and a bare number for a float. The keys are the shader's own names, with or without
    // a leading underscore.
    content->Write("materials/Lamp.json", R"({"type": "Material", "fields": {"shader": "shader/Unlit",
        "properties": {"_Color": [1, 0.5, 0.25], "_MainTex": "textures/red.png", "flip_up": 0.3,
                       "direction": [1, 1, 1, 0]}}})");
    content->Write("materials/Bad.json", R"({"type": "Material", "fields": {"shader": "shader/Unlit",
        "properties": {"_Flag": true}}})");

    auto* m = AssetDatabase::Load<Material>("materials/Lamp");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader->shaderName(), "Unlit");
    EXPECT_EQ(m->color(), Color(1, 0.5f, 0.25f, 1)) << "three numbers are an opaque colour";
    EXPECT_FLOAT_EQ(m->GetFloat("flip_up"), 0.3f);
    EXPECT_EQ(m->GetVector("direction"), Vec4(1, 1, 1, 0));
    ASSERT_NE(m->mainTexture(), nullptr);
    EXPECT_EQ(m->mainTexture()->GetPixel(1, 1), Color::red());

    // The throw is the expected way out. Reaching ADD_FAILURE means the bad file loaded, and an
    // exception other than DataError is not caught here and fails the test too.
    try {
        AssetDatabase::Load("materials/Bad");
        ADD_FAILURE() << "a bool property must not load";
    } catch (const DataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Bad.json"));
        EXPECT_THAT(e.what(), HasSubstr("properties._Flag"));
    }
}

TEST_F(RenderSystemTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    Material* shared = ColoredMaterial("Standard", Color::white());
    auto* a = Box("A", Vec3(0), Vec3(1), shared)->GetComponent<MeshRenderer>();
    auto* b = Box("B", Vec3(0), Vec3(1), shared)->GetComponent<MeshRenderer>();
    // The first call to material() gives A its own copy and makes that copy A's sharedMaterial as
    // well. The red therefore lands on the copy, while B and the original stay white.
    a->material()->SetColor(Color::red());
    EXPECT_EQ(a->material(), a->sharedMaterial()) << "made once";
    EXPECT_EQ(b->sharedMaterial()->color(), Color::white());
    EXPECT_EQ(shared->color(), Color::white());
}

TEST_F(RenderSystemTest, ShadersAndGlobals) {
    EXPECT_EQ(Shader::Find("NoSuchShader"), nullptr);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Shader::Find:: there is no shader named 'NoSuchShader'; the built-in shaders are listed "
        "in platform/render/Shader.h."));
    // Has to be an ASSERT, because the next check dereferences what Find returns.
    ASSERT_NE(Shader::Find("Glitch"), nullptr);
    EXPECT_EQ(*Shader::Find("Glitch")->FindDefault("flip_down"), Vec4(1, 0, 0, 0))
        << "at rest the bottom tear is off";
    Shader::SetGlobalVector("_PlayerPos", Vec4(1, 2, 3, 0));
    EXPECT_EQ(Shader::GetGlobalVector("_PlayerPos"), Vec4(1, 2, 3, 0));
    // A global that was never set reads as zeros and not as an error.
    EXPECT_EQ(Shader::GetGlobalVector("_Unset"), Vec4(0));
}

TEST_F(RenderSystemTest, CameraProjectionsAndTheMainCamera) {
    Camera* side = MakeCamera("Side", Vec3(0));
    Camera* cam = MakeCamera("Main", Vec3(1, 2, 3), Vec3(0, 90, 0));  // looking along +x
    // Neither camera is tagged yet. The object name "Main" does not count; the tag set next does.
    EXPECT_EQ(Camera::main(), nullptr);
    cam->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), cam);

    // The camera stands at (1, 2, 3) and this point is 10 along its view, so it lands in the
    // middle of the 640 by 360 screen, at (320, 180), with its distance of 10 in z.
    const Vec3 ahead = cam->WorldToScreenPoint(Vec3(11, 2, 3));
    EXPECT_NEAR(ahead.x, 320.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 180.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    // One up and one to the right of the view's centre line. In viewport coordinates the centre is
    // 0.5, so both values must be above it.
    const Vec3 upRight = cam->WorldToViewportPoint(Vec3(11, 3, 2));  // right of +x is -z
    EXPECT_GT(upRight.x, 0.5f);
    EXPECT_GT(upRight.y, 0.5f);
    // A round trip: z = 7 is the distance from the camera, and without it a viewport point would
    // stand for a whole ray.
    const Vec3 back = cam->ViewportToWorldPoint(Vec3(0.2f, 0.9f, 7.0f));
    const Vec3 again = cam->WorldToViewportPoint(back);
    EXPECT_NEAR(again.x, 0.2f, 1e-4f);
    EXPECT_NEAR(again.y, 0.9f, 1e-4f);
    EXPECT_NEAR(again.z, 7.0f, 1e-4f);

    side->orthographic = true;
    side->orthographicSize = 2.0f;
    // With size 2 the view runs from y = -2 to 2, so a point at y = 2 sits on the top edge,
    // viewport y = 1. Its distance of 50 has no effect without perspective.
    const Vec3 edge = side->WorldToViewportPoint(Vec3(0, 2, 50));
    EXPECT_NEAR(edge.y, 1.0f, 1e-4f) << "orthographic size is half the view height";
}

}  // namespace

namespace {

// Rotation and range are left at their defaults, so spots made here differ only in name and
// position.
Light* ShadowedSpot(const std::string& name, Vec3 position) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* spot = go->AddComponent<Light>();
    spot->type = LightType::Spot;
    spot->shadows = true;
    return spot;
}

// Finds the view by camera name, so it does not depend on drawing order. It returns -1 when Main
// drew nothing, which keeps a missing view from passing as one with 0 shadowed lights.
int ShadowedLightsOfScreenView(const RecordingRenderBackend& backend) {
    for (const auto& v : backend.views)
        if (v.camera->objectName() == "Main") return v.shadowedLights;
    return -1;
}

}  // namespace

// One shadowed spot (the nearest) on the screen's view, none for a camera drawing
// into a picture; the lowest quality level draws neither shadows nor grain, keeps
// the vignette, and draws the screen's cameras at half size, stretched over it.
TEST_F(RenderSystemTest, ShadowsGrainAndFullSizeGoAtTheLowestQuality) {
    MakeCamera("Main", Vec3(0));
    Camera* portal = MakeCamera("Portal", Vec3(0));
    portal->targetTexture = Texture::CreateRenderTarget("test/portal", 32, 32);
    ShadowedSpot("Near", Vec3(0, 0, 1));
    ShadowedSpot("Far", Vec3(0, 0, 3));
    Frames(1);
    // Cameras with a target texture draw before the screen's, so views[0] is Portal and views[1]
    // is Main, although Main was created first.
    EXPECT_EQ(backend->views[0].shadowedLights, 0) << "a portal's picture goes without";
    EXPECT_EQ(ShadowedLightsOfScreenView(*backend), SceneLighting::kMaxShadowedLights);
    EXPECT_EQ(backend->views[1].target, nullptr) << "the screen itself";
    EXPECT_TRUE(backend->blits.empty());
    ASSERT_EQ(backend->finishes.size(), 1u);
    EXPECT_GT(backend->finishes[0].grain, 0.0f);
    EXPECT_GT(backend->finishes[0].vignette, 0.0f);

    QualitySettings::SetQualityLevel(QualitySettings::kLowest);
    // Drops the first frame's records, so the sizes and indexes checked below belong to the
    // low-quality frame alone.
    backend->Reset();
    Frames(1);
    // Restored before the checks, because a failing ASSERT leaves the test at once and would skip
    // it. The recorded frame is not affected.
    QualitySettings::SetQualityLevel(QualitySettings::kHighest);
    EXPECT_EQ(ShadowedLightsOfScreenView(*backend), 0);
    ASSERT_EQ(backend->views.size(), 2u);
    Texture* reduced = backend->views[1].target;
    ASSERT_NE(reduced, nullptr);
    // Half of 640 by 360. The camera draws into this picture, and the single blit then carries it
    // to the screen, the null destination.
    EXPECT_EQ(reduced->width(), 320);
    EXPECT_EQ(reduced->height(), 180);
    ASSERT_EQ(backend->blits.size(), 1u);
    EXPECT_EQ(backend->blits[0].source, reduced);
    EXPECT_EQ(backend->blits[0].destination, nullptr);
    ASSERT_EQ(backend->finishes.size(), 1u);
    EXPECT_EQ(backend->finishes[0].grain, 0.0f);
    EXPECT_GT(backend->finishes[0].vignette, 0.0f);
}

// A humming lamp's light over a few minutes: steady most of the time, with stutters
// that dip it well down, the same for the same seed and not for another; its panel
// dims with it; switched off, the flicker leaves the light at full strength.
TEST_F(RenderSystemTest, ALampsFlickerReplaysWithItsSeed) {
    // Runs one lamp from creation to removal and returns its intensity for each frame. Seeding
    // comes before anything is created, so random numbers drawn during setup are repeated too.
    auto record = [&](uint32_t seed) {
        Random::InitState(seed);
        auto* go = GameObject::Create("Lamp");
        auto* light = go->AddComponent<Light>();
        light->intensity = 2.0f;
        GameObject* panel = Box("Panel", Vec3(0, 2, 0), Vec3(1), ColoredMaterial("Standard", Color::white()));
        // Changes the panel's own copy of the material. White emission makes its red channel equal
        // to the light's share of full strength: an intensity of 1.2 out of 2 must give 0.6.
        panel->GetComponent<MeshRenderer>()->material()->SetColor("_EmissionColor", Color(1, 1, 1, 1));
        auto* flicker = go->AddComponent<LightFlicker>();
        flicker->fixture = panel->GetComponent<MeshRenderer>();
        std::vector<float> levels;
        // 60 * 180 is 10800 frames, three minutes at 60 frames a second.
        for (int i = 0; i < 60 * 180; ++i) {
            Frames(1);
            levels.push_back(light->intensity);
            EXPECT_NEAR(panel->GetComponent<MeshRenderer>()->material()->GetColor("_EmissionColor").r,
                        light->intensity / 2.0f, 1e-5f);
            // Stops at the first mismatch, which could otherwise be reported thousands of times.
            if (testing::Test::HasFailure()) break;
        }
        flicker->SetEnabled(false);
        EXPECT_FLOAT_EQ(light->intensity, 2.0f);
        Destroy(go);
        Destroy(panel);
        Frames(1);
        return levels;
    };
    // Two runs with one seed must match exactly, float for float. The third uses another seed, so
    // a flicker that ignored the seed would fail.
    const std::vector<float> first = record(7), again = record(7), other = record(8);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // Above 1.9 of 2 counts as steady and below 1.2, under 60 percent, as dipped. Of 10800 frames
    // more than 8640 must be steady and more than 10 dipped.
    const auto steady = std::count_if(first.begin(), first.end(), [](float i) { return i > 1.9f; });
    const auto dipped = std::count_if(first.begin(), first.end(), [](float i) { return i < 1.2f; });
    EXPECT_GT(steady, static_cast<long>(first.size() * 8 / 10)) << "steady most of the time";
    EXPECT_GT(dipped, 10) << "and it stutters";
}
