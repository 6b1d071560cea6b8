// The extra options page as the settings pages hold it (from its template), on the
// player as the levels build him: it shows what is stored, and each change is
// stored under its own key and reaches the running camera, body and cursor at
// once. The captured cursor follows free play: captured while the player looks,
// freed in the menu and in cutscenes, and left alone with the option off.
#include "interaction/InteractionManagerScript.h"
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SystemRegistry.h"
#include "platform/input/Cursor.h"
#include "platform/render/Camera.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "player/ControlPlayer.h"
#include "scares/GlitchEffect.h"
#include "services/CursorCapture.h"
#include "services/ExtraSettings.h"
#include "support/PlayerRig.h"
#include "support/SimpleMenu.h"
#include "support/TestSupport.h"
#include "ui/MenuToggle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace platform;

namespace {

// Builds the player and the settings page side by side, so a test can change a control on the page
// and read the effect off the camera, the body or the cursor. The order in the constructor
// matters: options go into the store first, then the rig and the page are built and start from
// them.
class ExtraSettingsTest : public velmoor_test::EngineTest {
protected:
    // `stored`: options an earlier run left.
    explicit ExtraSettingsTest(const std::function<void()>& stored = {}) {
        Runner::LoadProject();
        RunOptions headless;
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
        // The cursor is shared by the whole process, so it is put back before and after each test;
        // a captured one would otherwise reach the next.
        Cursor::Reset();
        // Has to run before the rig and the page exist, as both take their starting values from
        // the store.
        if (stored) stored();
        velmoor_test::PlayerRig::Options options;
        // Gives the rig the manager through which the tests open the menu and start cutscenes.
        options.interaction = true;
        rig = std::make_unique<velmoor_test::PlayerRig>(options);
        velmoor_test::AddSimpleMenu();
        GameObject* canvas = GameObject::Create("Settings");
        canvas->AddComponent<Canvas>();
        page = SceneFile::InstantiateTemplate("ExtraOptions", canvas->transform(), nullptr, nullptr)
                   ->GetComponent<ExtraSettings>();
        Frames(1);
    }
    ~ExtraSettingsTest() override { Cursor::Reset(); }

    // Lives on the rig's camera, so it can't be asked for once that camera is destroyed.
    CursorCapture* Capture() const { return rig->camera->GetComponent<CursorCapture>(); }
    orvane::InteractionManagerScript* Manager() const { return rig->manager; }

    std::unique_ptr<velmoor_test::PlayerRig> rig;
    ExtraSettings* page = nullptr;
};

TEST_F(ExtraSettingsTest, AtTheDefaultsThePageShowsThemAndTheCursorIsLeftAlone) {
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->fieldOfView->GetValue(), 60.0f);
    EXPECT_EQ(page->fieldOfViewValue->text, "60°");
    // The three strengths are percentages and start at full.
    for (const auto& [slider, value] :
         {std::pair{page->headBob, page->headBobValue}, std::pair{page->cameraShake, page->cameraShakeValue},
          std::pair{page->screenDistortion, page->screenDistortionValue}}) {
        EXPECT_FLOAT_EQ(slider->GetValue(), 100.0f);
        EXPECT_EQ(value->text, "100 %");
    }
    EXPECT_FALSE(page->mouseLook->toggledOn);
    EXPECT_FALSE(page->invertLook->toggledOn);
    // Filling the controls must not pass for a change by the player, or the defaults would be
    // stored as his choice.
    EXPECT_FALSE(PlayerPrefs::HasKey("FieldOfView"));  // showing stores nothing

    Frames(5);  // free play, the drag look of the phones: the cursor is the player's
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());
}

TEST_F(ExtraSettingsTest, EachChangeIsStoredAndReachesThePlayerAtOnce) {
    page->fieldOfView->SetValue(100.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("FieldOfView"), 100.0f);
    EXPECT_FLOAT_EQ(rig->camera->GetComponent<Camera>()->fieldOfView, 100.0f);
    EXPECT_EQ(page->fieldOfViewValue->text, "100°");

    page->headBob->SetValue(0.0f);
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(PlayerPrefs::GetInt("HeadBob", -1), 0);
    EXPECT_FLOAT_EQ(rig->control->headBobScale, 0.0f);
    EXPECT_EQ(page->headBobValue->text, "0 %");

    page->cameraShake->SetValue(40.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("CameraShake"), 40);
    // The page and the store hold whole percentages, the component a factor: 40 becomes 0.4.
    EXPECT_FLOAT_EQ(rig->camera->GetComponent<orvane::CameraShake>()->amountScale, 0.4f);

    page->screenDistortion->SetValue(0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("ScreenDistortion", -1), 0);
    EXPECT_FLOAT_EQ(rig->camera->GetComponent<GlitchEffect>()->distortionScale, 0.0f);

    // The toggle's events are raised directly, which tests what the page does on them and not the
    // press itself.
    page->invertLook->ToggleOnEvent.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("InvertLook"), 1);
    EXPECT_TRUE(rig->cam->invertLook);
    page->invertLook->ToggleOffEvent.Invoke();
    EXPECT_FALSE(rig->cam->invertLook);

    page->mouseLook->ToggleOnEvent.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("MouseLook"), 1);
    // The option is stored at once, but the cursor is looked at a frame later, when the capture
    // has had its turn.
    Frames(1);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    page->mouseLook->ToggleOffEvent.Invoke();
    Frames(1);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_EQ(PlayerPrefs::GetInt("MouseLook", -1), 0);
}

// The options are handed to the base constructor because this class's own body would run only
// after the rig and the page had been built.
class WithStoredOptions : public ExtraSettingsTest {
protected:
    WithStoredOptions()
        : ExtraSettingsTest([] {
              PlayerPrefs::SetFloat("FieldOfView", 85.0f);
              PlayerPrefs::SetInt("HeadBob", 30);
              PlayerPrefs::SetInt("MouseLook", 1);
              PlayerPrefs::SetInt("InvertLook", 1);
          }) {}
};

TEST_F(WithStoredOptions, ThePageAndThePlayerStartFromThem) {
    EXPECT_FLOAT_EQ(page->fieldOfView->GetValue(), 85.0f);
    EXPECT_EQ(page->fieldOfViewValue->text, "85°");
    EXPECT_FLOAT_EQ(page->headBob->GetValue(), 30.0f);
    EXPECT_TRUE(page->mouseLook->toggledOn);
    EXPECT_TRUE(page->invertLook->toggledOn);
    EXPECT_FLOAT_EQ(rig->camera->GetComponent<Camera>()->fieldOfView, 85.0f);
    // The stored 30 percent arrives as a factor of 0.3 without the page being touched.
    EXPECT_FLOAT_EQ(rig->control->headBobScale, 0.3f);
    EXPECT_TRUE(rig->cam->invertLook);
}

// Mouse look on: the pointer is the view's only while the player looks in free play.
TEST_F(WithStoredOptions, TheCursorIsCapturedInFreePlayAndFreedOutOfIt) {
    // The lock, the pointer's visibility and the component's own record have to agree at each
    // stage.
    const auto expectCaptured = [&](bool captured, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Cursor::lockState(), captured ? CursorLockMode::Locked : CursorLockMode::None);
        EXPECT_EQ(Cursor::visible(), !captured);
        EXPECT_EQ(Capture()->captured(), captured);
    };
    // Each change of state below is given one frame, since the capture follows the game's state
    // frame by frame. Each interruption is ended before the next begins, so every release is seen
    // to start from a captured cursor.
    Frames(1);
    expectCaptured(true, "free play");
    Manager()->openMenu();
    Frames(1);
    expectCaptured(false, "in the menu");
    Manager()->closeMenu();
    Frames(1);
    expectCaptured(true, "back in play");
    Manager()->BeginCutscene(false);
    Frames(1);
    expectCaptured(false, "in a cutscene");
    Manager()->EndCutscene(false);
    Frames(1);
    expectCaptured(true, "after the cutscene");
    // The scare's shot takes the view from the player as a cutscene does, and AfterJump gives it
    // back.
    rig->cam->PrePreJump();
    Frames(1);
    expectCaptured(false, "in a scare's shot");
    rig->cam->AfterJump();
    Frames(1);
    expectCaptured(true, "after the scare");
    // The capture goes with the camera that carries it and must let the cursor go on its way out,
    // or the next screen would have a locked, hidden pointer. Only the cursor itself can still be
    // asked here.
    Destroy(rig->camera);
    Frames(1);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None) << "the camera gone with its level";
    EXPECT_TRUE(Cursor::visible());
}

}  // namespace
