// Panel fades and flashes: their durations and end states, cancelling, the manual
// step, pausing, and panels missing their group or image.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/TestSupport.h"
#include "ui/UIEffects.h"

#include <gmock/gmock.h>

#include <functional>

using namespace platform;
using orvane::UIEffects;

namespace {

// Frames of 1/64 s: sums of them are exact, so durations land on known frames.
constexpr double kFrame = 1.0 / 64.0;
const Color kMarker{0.2f, 0.4f, 0.6f, 1.0f};  // any colour but black: a finished effect resets it

// A panel with its group, image and effects, made afresh for each test and moved on in exact
// frames. The tests watch two outputs: the group's alpha for progress, and the image's colour,
// whose change to black marks the end of an effect.
class UIEffectsTest : public velmoor_test::EngineTest {
protected:
    UIEffectsTest() {
        GameObject* panel = GameObject::Create("FadeBackBlack");
        group = panel->AddComponent<CanvasGroup>();
        image = panel->AddComponent<Image>();
        effects = panel->AddComponent<UIEffects>();
        effects->mFade = image;
        // The component's first frame runs here, before a test starts an effect. The marker colour
        // goes on after it, so black seen later comes from an effect and not from the set-up.
        Step(1);
        image->color = kMarker;
    }
    void Step(int frames) { engine->RunFrames(frames, kFrame); }
    // Frames until the effect has finished, which resets the image to black.
    int FramesToFinish() {
        // The colour is tested before stepping, so an effect that ends within its own call counts
        // 0 frames. The limit of 200 frames is 3.125 s, longer than the effects timed here; an
        // effect that does not finish gives -1 and fails the comparison instead of looping on.
        for (int frames = 0; frames < 200; ++frames) {
            if (image->color == Color::black()) return frames;
            Step(1);
        }
        return -1;
    }

    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    UIEffects* effects = nullptr;
};

// One row of the fade table. The start function takes the effects as an argument because the
// fixture builds them only when the test runs, after the table is made.
struct FadeCase {
    const char* name;
    std::function<void(UIEffects&)> start;
    float startAlpha;
    int frames;  // duration / kFrame, rounded up
    float endAlpha;
    bool blocksRaycasts;
    bool interactable;
};

class Fades : public UIEffectsTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(Fades, RunTheirDurationAndEndInTheirState) {
    const FadeCase& c = GetParam();
    c.start(*effects);
    // Must come before the first step: a fade that waited for the next frame to set its alpha
    // would show the panel for one frame at its old value.
    EXPECT_FLOAT_EQ(group->alpha, c.startAlpha);  // the first value is set within the call
    EXPECT_EQ(FramesToFinish(), c.frames);
    EXPECT_FLOAT_EQ(group->alpha, c.endAlpha);
    EXPECT_EQ(group->blocksRaycasts, c.blocksRaycasts);
    EXPECT_EQ(group->interactable, c.interactable);
    // A finished routine has to be gone from the count, not merely idle.
    EXPECT_EQ(effects->RunningRoutineCount(), 0);
}

// The last argument of DoCustomFade decides whether the group stays interactable: true ends with
// it off, false with it on, and either way raycasts are let through. CustomRemoved takes 0.25 * 64
// = 16 frames exactly. Instant has no duration, so it goes straight to its end value, 0.7, and not
// to its start value of 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Fades,
    ::testing::Values(
        // 0.35 s = 22.4 frames, 0.5 s = 32, 0.1 s = 6.4
        FadeCase{"FadeIn", [](UIEffects& e) { e.DoFadeIn(); }, 0.0f, 23, 1.0f, true, true},
        FadeCase{"FadeOut", [](UIEffects& e) { e.DoFadeOut(); }, 1.0f, 32, 0.0f, false, false},
        FadeCase{"HeldBlack", [](UIEffects& e) { e.DoCustomFade(1, 1, 0.1f, false); }, 1.0f, 7, 1.0f, false,
                 true},
        FadeCase{"CustomRemoved", [](UIEffects& e) { e.DoCustomFade(0.2f, 0.6f, 0.25f, true); }, 0.2f, 16,
                 0.6f, false, false},
        FadeCase{"Instant", [](UIEffects& e) { e.DoCustomFade(0, 0.7f, 0, false); }, 0.7f, 0, 0.7f, false,
                 true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(UIEffectsTest, AFadeMovesLinearly) {
    effects->DoFadeOut();
    Step(16);  // a quarter second of half a second
    EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);
}

TEST_F(UIEffectsTest, FadeInOnAVisiblePanelStartsFromBlackAgain) {
    // Made visible first, so the 0 read after the call can only come from the fade. Eleven frames
    // later alpha is 0.171875 / 0.35, about 0.49.
    group->alpha = 1.0f;
    effects->DoFadeIn();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    Step(11);
    EXPECT_NEAR(group->alpha, (11.0f / 64.0f) / 0.35f, 1e-5f);
}

TEST_F(UIEffectsTest, RedFlashRisesToItsPeakAndFallsInPointThreeSeconds) {
    effects->FadeRed(Color::red(), 0.85f);
    EXPECT_EQ(image->color, Color::red());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(group->blocksRaycasts);
    float peak = 0.0f;
    int frames = 0;
    // The peak is gathered from the alpha left at the end of each frame. The flash's own colour is
    // red, so black means it is over; the limit of 100 keeps a stuck flash from hanging the test.
    while (image->color != Color::black() && frames < 100) {
        Step(1);
        ++frames;
        peak = std::max(peak, group->alpha);
    }
    EXPECT_EQ(frames, 20);         // 0.15 s = 9.6 frames up, then as many down
    EXPECT_FLOAT_EQ(peak, 0.85f);  // the fall starts at the peak in the frame the rise ends
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // Unlike a fade out, a finished flash leaves the group blocking raycasts and interactable
    // although its alpha is 0.
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_TRUE(group->interactable);
}

TEST_F(UIEffectsTest, ANewEffectCancelsTheRunningOneAndStartsFromItsOwnStart) {
    effects->FadeRed(Color::green(), 0.15f);
    // Five frames are about 0.08 s, still inside the 0.15 s rise, so the flash is cut off halfway
    // up.
    Step(5);
    ASSERT_GT(group->alpha, 0.0f);
    effects->DoFadeIn();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // Just one routine may remain, since two would both write the same alpha. The full 23 frames
    // that follow show that the new fade takes over no time from the flash.
    EXPECT_EQ(effects->RunningRoutineCount(), 1);
    EXPECT_EQ(FramesToFinish(), 23);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(UIEffectsTest, TheManualStepReachesOpaqueInTenAndLosesToARunningFade) {
    group->alpha = 0.0f;
    // Each call adds 0.1 to the alpha.
    for (int i = 0; i < 10; ++i) effects->CreaFadeMan();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    effects->DoFadeOut();
    Step(16);
    // The fade stands at 0.5 after 16 of its 32 frames and the manual step lifts it to 0.6. The
    // fade is not cancelled and works out alpha from elapsed time, so the next frame overwrites
    // the step with 1 - 17/32, about 0.47.
    effects->CreaFadeMan();
    EXPECT_NEAR(group->alpha, 0.6f, 1e-5f);
    Step(1);
    EXPECT_NEAR(group->alpha, 1.0f - (17.0f / 64.0f) / 0.5f, 1e-5f);
}

TEST_F(UIEffectsTest, TotalBlackCancelsAndLeavesColourAndSwitches) {
    effects->DoFadeOut();
    Step(4);
    effects->TotalBlack();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(image->color, kMarker);
    EXPECT_FALSE(group->blocksRaycasts);
    // The fade had 28 frames left, so 40 would show it if it were still running. Being cancelled,
    // it also never reaches the colour reset at its end.
    Step(40);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(UIEffectsTest, EffectsStandStillWhileThePauseLasts) {
    effects->DoFadeOut();
    Step(8);
    const float reached = group->alpha;
    Time::SetTimeScale(0.0f);
    // The fade needs 24 more frames, so 100 would finish it if it ran on unscaled time. After the
    // pause it takes exactly those 24.
    Step(100);
    EXPECT_FLOAT_EQ(group->alpha, reached);
    EXPECT_EQ(image->color, kMarker);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(FramesToFinish(), 24);
}

TEST_F(UIEffectsTest, ADeactivatedPanelStartsHiddenAndInert) {
    GameObject* panel = GameObject::Create("Contador");
    CanvasGroup* g = panel->AddComponent<CanvasGroup>();
    UIEffects* e = panel->AddComponent<UIEffects>();
    // The flag is set after the component is added and takes effect in the first frame, which is
    // why alpha still reads 1 on the next line.
    e->desactiva = true;
    EXPECT_FLOAT_EQ(g->alpha, 1.0f);
    Step(1);
    EXPECT_FLOAT_EQ(g->alpha, 0.0f);
    EXPECT_FALSE(g->blocksRaycasts);
    EXPECT_FALSE(g->interactable);
}

TEST_F(UIEffectsTest, PanelsWithoutGroupOrImageAreReportedAndLeftAlone) {
    UIEffects* bare = GameObject::Create("Bare")->AddComponent<UIEffects>();
    bare->DoFadeIn();
    bare->FadeRed(Color::red(), 0.85f);
    bare->TotalBlack();
    Step(30);
    // Without a group none of the calls may leave a routine behind.
    EXPECT_EQ(bare->RunningRoutineCount(), 0);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "UIEffects:: a fade on 'Bare' needs a CanvasGroup on the panel; add one to fade it."));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "UIEffects:: FadeRed on 'Bare' needs its mFade image; set it on the panel."));

    // A group without an image still fades; only the colour reset is skipped.
    effects->mFade = nullptr;
    effects->DoFadeIn();
    // With no image there is no reset to black to wait for, so the 23 frames of a fade in are
    // stepped by number.
    Step(23);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(image->color, kMarker);
}

}  // namespace
