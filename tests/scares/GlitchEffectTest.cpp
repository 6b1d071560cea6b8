// The madness glitch through the frame loop and the recording renderer: what the
// "Glitch" shader receives at rest and under strong intensities, the reset, a
// missing shader, and the effect as the camera template carries it.
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/services/PlayerPrefs.h"
#include "scares/GlitchEffect.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

using namespace platform;

namespace {

// Draws a camera carrying GlitchEffect for a number of frames and inspects the recorded blits, one
// for each frame in which the effect is on. The constructor gives the recording backend to the
// render system and keeps a plain pointer to it; Glitch builds the camera, and Float reads a
// number from a blit as the shader would see it. Tests set the intensities, run frames, then walk
// backend->blits, which grows until Reset empties it. Where bursts are counted, the random seed is
// fixed before the camera is built, so a run can be repeated.
class GlitchEffectTest : public velmoor_test::EngineTest {
protected:
    GlitchEffectTest() {
        Screen::Set(320, 180);
        auto b = std::make_unique<RecordingRenderBackend>();
        // Taken before the move on the next line empties b. The render system owns the backend, so
        // this pointer must not be deleted or outlive the engine's systems.
        backend = b.get();
        engine->AddSystem(std::make_unique<RenderSystem>(std::move(b)));
        map = Texture::Create("test/displacement", 8, 8);
    }
    // A camera with the glitch, woken with the shader set unless asked not to.
    GlitchEffect* Glitch(bool withShader = true) {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetActive(false);
        camera->AddComponent<platform::Camera>();
        auto* effect = camera->AddComponent<GlitchEffect>();
        if (withShader) effect->Shader = Shader::Find("Glitch");
        effect->displacementMap = map;
        camera->SetActive(true);
        return effect;
    }
    // What the shader reads: the material's value, else the shader's resting one.
    static float Float(const RecordingRenderBackend::BlitCall& blit, const char* name) {
        if (blit.properties.Has(name)) return blit.properties.GetFloat(name);
        // A default is handed back as a Vec4 with a single number in x. A name without a default
        // reads as 0.
        const Vec4* resting = Shader::Find("Glitch")->FindDefault(name);
        return resting ? resting->x : 0.0f;
    }

    RecordingRenderBackend* backend = nullptr;
    Texture* map = nullptr;
};

// At rest from the start, and at once when the intensities drop back to 0 after a
// spell of bursts (as a refill leaves them).
TEST_F(GlitchEffectTest, AtRestTheShaderGetsTheRestingValuesEveryFrame) {
    for (const bool afterBursts : {false, true}) {
        SCOPED_TRACE(afterBursts ? "after bursts" : "from the start");
        Random::InitState(3);
        GlitchEffect* effect = Glitch();
        if (afterBursts) {
            effect->intensity = effect->flipIntensity = effect->colorIntensity = 1.0f;
            // Two seconds at full strength, so that the frames checked below would show anything
            // of the spell that lingers.
            Frames(120);
            effect->intensity = effect->flipIntensity = effect->colorIntensity = 0.0f;
        }
        // Drops the blits of the spell, so that the count of 30 covers the frames at rest and
        // nothing else.
        backend->Reset();
        Frames(30);
        ASSERT_EQ(backend->blits.size(), 30u);
        for (const auto& blit : backend->blits) {
            EXPECT_EQ(blit.shader, "Glitch");
            EXPECT_EQ(blit.properties.GetTexture("_DispTex"), map);
            EXPECT_EQ(Float(blit, "_Intensity"), 0.0f);
            EXPECT_EQ(Float(blit, "_ColorIntensity"), 0.0f);
            EXPECT_EQ(Float(blit, "filterRadius"), 0.0f);
            EXPECT_EQ(Float(blit, "flip_up"), 0.0f);
            EXPECT_EQ(Float(blit, "flip_down"), 1.0f);
            EXPECT_EQ(Float(blit, "displace"), 0.0f);
        }
        // The first and last of the 30 frames are compared with each other and not with a fixed
        // value, since the spell of bursts may have left the direction turned.
        const Vec4 direction = backend->blits.front().properties.GetVector("direction");
        EXPECT_EQ(backend->blits.back().properties.GetVector("direction"), direction)
            << "no colour change at rest";
        // The camera has to be gone before the next round builds its own, or both would draw and
        // the blit counts would be wrong. The extra frame lets the destruction take effect.
        Destroy(effect->gameObject());
        Frames(1);
    }
}

// The player's ScreenDistortion option scales what reaches the screen, not the
// madness meter's intensities: at 0 the picture is never distorted, however mad.
TEST_F(GlitchEffectTest, TheDistortionOptionScalesWhatTheShaderGets) {
    struct Row {
        int percent;
        float intensity, colour;  // "_Intensity" and "_ColorIntensity" every frame
    };
    // The expected values are the intensities set below times the percentage: at 50 they are 1.0 *
    // 0.5 = 0.5 and 0.5 * 0.5 = 0.25, at 0 both are 0.
    for (const Row row : {Row{50, 0.5f, 0.25f}, Row{0, 0.0f, 0.0f}}) {
        SCOPED_TRACE(row.percent);
        Random::InitState(7);
        // Written before the camera is built, so the option is in place from the moment the effect
        // wakes.
        PlayerPrefs::SetInt("ScreenDistortion", row.percent);
        GlitchEffect* effect = Glitch();
        effect->intensity = effect->flipIntensity = 1.0f;
        effect->colorIntensity = 0.5f;
        backend->Reset();
        Frames(600);
        int bursts = 0;
        for (const auto& blit : backend->blits) {
            EXPECT_EQ(Float(blit, "_Intensity"), row.intensity);
            EXPECT_EQ(Float(blit, "_ColorIntensity"), row.colour);
            // A frame counts once if any of the four values is off its resting one, which is 1 for
            // flip_down and 0 for the other three.
            if (Float(blit, "displace") != 0.0f || Float(blit, "flip_up") != 0.0f ||
                Float(blit, "flip_down") != 1.0f || Float(blit, "filterRadius") != 0.0f)
                ++bursts;
        }
        if (row.percent == 0) {
            EXPECT_EQ(bursts, 0);
        } else {
            EXPECT_GT(bursts, 0);
        }
        EXPECT_EQ(effect->intensity, 1.0f);  // the meter's own value is left alone
        Destroy(effect->gameObject());
        Frames(1);
    }
}

TEST_F(GlitchEffectTest, StrongIntensitiesBurstWithinTheirRanges) {
    Random::InitState(7);
    GlitchEffect* effect = Glitch();
    effect->intensity = 1.0f;
    effect->flipIntensity = 1.0f;
    effect->colorIntensity = 0.5f;
    Frames(600);
    ASSERT_EQ(backend->blits.size(), 600u);
    std::set<float> radii, directions;
    int tearsUp = 0, tearsDown = 0, bursts = 0;
    for (const auto& blit : backend->blits) {
        EXPECT_EQ(Float(blit, "_Intensity"), 1.0f);
        EXPECT_EQ(Float(blit, "_ColorIntensity"), 0.5f);
        const float radius = Float(blit, "filterRadius");
        EXPECT_LE(std::abs(radius), 1.5f);
        radii.insert(radius);
        const Vec4 d = blit.properties.GetVector("direction");
        EXPECT_EQ(d.w, 0.0f);
        // Turning a vector keeps its length, so whatever the angle it stays at the square root of
        // 1 + 1 + 1, about 1.732. The set below keeps only x, which is enough to tell the
        // directions apart.
        EXPECT_NEAR(glm::length(Vec3(d)), std::sqrt(3.0f), 1e-4f) << "(1, 1, 1) turned about the view axis";
        directions.insert(d.x);
        const float up = Float(blit, "flip_up"), down = Float(blit, "flip_down");
        // The two ranges mirror each other: flip_up rests at 0 and stays below 1, flip_down rests
        // at 1 and stays above 0.
        EXPECT_GE(up, 0.0f);
        EXPECT_LT(up, 1.0f);
        EXPECT_GT(down, 0.0f);
        EXPECT_LE(down, 1.0f);
        // A comparison adds 1 or 0, so the two sums count the frames on which each value is off
        // its rest.
        tearsUp += up > 0.0f;
        tearsDown += down < 1.0f;
        const float displace = Float(blit, "displace");
        EXPECT_GE(displace, 0.0f);
        EXPECT_LT(displace, 1.0f);
        // The scale is checked only on frames with a displacement; on the others the test asks
        // nothing of it.
        if (displace > 0.0f) {
            ++bursts;
            EXPECT_GT(Float(blit, "scale"), 0.0f);
            EXPECT_LE(Float(blit, "scale"), 1.0f);
        }
    }
    // Over 10 s: a colour change about every second, a tear chance every few frames
    // and a burst on about one frame in twenty.
    EXPECT_GT(radii.size(), 4u);
    EXPECT_GT(directions.size(), 4u);
    EXPECT_GT(tearsUp, 0);
    EXPECT_GT(tearsDown, 0);
    // One frame in twenty makes about 30 of the 600. The limits of 10 and 60 leave room for
    // chance, yet fail if bursts all but stop or come far too often.
    EXPECT_GT(bursts, 10);
    EXPECT_LT(bursts, 60);
}

TEST_F(GlitchEffectTest, AColourIntensityOfZeroNeverChangesTheColour) {
    GlitchEffect* effect = Glitch();
    // The colour intensity is not set here, so the test relies on its starting value being 0. The
    // other two at full strength show that their bursts leave the colour alone.
    effect->intensity = 1.0f;
    effect->flipIntensity = 1.0f;
    Frames(120);
    for (const auto& blit : backend->blits) {
        EXPECT_EQ(Float(blit, "filterRadius"), 0.0f);
        EXPECT_EQ(blit.properties.GetVector("direction"), Vec4(1, 1, 1, 0));
    }
    EXPECT_EQ(effect->flicker, 0.0f);
}

TEST_F(GlitchEffectTest, ResettingClearsTheShadersIntensities) {
    GlitchEffect* effect = Glitch();
    effect->intensity = 0.4f;
    effect->colorIntensity = 0.04f;
    // A frame has to run first to carry the intensities to the material; without it the zeros
    // checked below would say nothing about the reset.
    Frames(1);
    effect->ResetEffect();
    EXPECT_EQ(effect->_material->GetFloat("_Intensity"), 0.0f);
    EXPECT_EQ(effect->_material->GetFloat("_ColorIntensity"), 0.0f);
    EXPECT_EQ(effect->intensity, 0.4f) << "the meters own the fields";
}

TEST_F(GlitchEffectTest, WithoutAShaderThePicturePassesUnchangedAndItIsSaidOnce) {
    GlitchEffect* effect = Glitch(false);
    // Switching the effect off and on gives it a second occasion to warn, and the two frames give
    // it more. The message must still be logged exactly once.
    effect->SetEnabled(false);
    effect->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(log.Count("GlitchEffect:: 'Main Camera' has no Shader; the picture passes unchanged. Set "
                        "Shader to shader/Glitch."),
              1);
    // Both frames are still blitted although there is no shader, and such a blit is recorded with
    // an empty shader name.
    ASSERT_EQ(backend->blits.size(), 2u);
    EXPECT_EQ(backend->blits[0].shader, "") << "a plain copy";
}

TEST_F(GlitchEffectTest, TheCameraTemplateCarriesItSwitchedOff) {
    // The project is loaded first, so that the template and the shader and texture it refers to
    // can be found.
    Runner::LoadProject();
    GameObject* camera = SceneFile::InstantiateTemplate("PlayerCamera", nullptr, nullptr, nullptr);
    ASSERT_NE(camera, nullptr);
    auto* effect = camera->GetComponent<GlitchEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->enabled());
    ASSERT_TRUE(effect->Shader);
    EXPECT_EQ(effect->Shader->shaderName(), "Glitch");
    ASSERT_TRUE(effect->displacementMap);
    EXPECT_GT(effect->displacementMap->width(), 0);
    Frames(1);
    EXPECT_TRUE(backend->blits.empty()) << "no glitch pass until the madness starts";
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

}  // namespace
