// The test room as the program loads it: every floor kind sounds its footsteps,
// the ladder leads to the loft, the crawl space keeps a crouched player down, the
// crate can be pushed, and the HUD drives running, the flashlight, the look speed,
// the black overlay and the madness meter.
#include "platform/app/Runner.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "scares/GlitchEffect.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;
using orvane::CamController;
using orvane::ControlPlayer;

namespace {

// Shared ground for the room tests: the constructor loads the real scene once per test, Stand and
// Walk move the player through the same camera and input paths that play uses, and Press works the
// HUD. Each test gets a fresh room, so a pushed crate or spent stamina does not carry over.
class TestRoomTest : public velmoor_test::EngineTest {
protected:
    // The project and the systems must be in place before the scene loads, and the lookups below
    // need the loaded scene. LoadSceneNow returns an empty string on success. The check is an
    // EXPECT because gtest's fatal ASSERT cannot be used in a constructor. The 30 frames let the
    // player come to rest before a test measures anything.
    TestRoomTest() {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        EXPECT_EQ(SceneManager::LoadSceneNow("TestRoom"), "");
        record = Audio::Current()->recording();
        player = orvane::OrviPlayer::Instance()->transform();
        control = player->GetComponent<ControlPlayer>();
        cam = CamController::Instance();
        Frames(30);
    }
    // Stands the player at (x, z) looking along `yaw` (and `pitch`, up negative).
    void Stand(float x, float z, float yaw, float pitch = 0.0f) {
        // Only the position is set directly. The facing goes through the camera's desired angles,
        // which also turn the body, so frames must run before a walk follows the new yaw.
        player->SetPosition({x, 1.0f, z});
        cam->desiredX = yaw;
        cam->desiredY = pitch;
        Frames(20);
    }
    // An axis keeps its value until it is set again, so it is put back to zero here. The last ten
    // frames let the player come to a stop before the caller reads his position.
    void Walk(double seconds) {
        engine->input().SetAxis("Vertical", 1.0f);
        engine->RunSeconds(seconds);
        engine->input().SetAxis("Vertical", 0.0f);
        Frames(10);
    }
    // Calls the button's own press without a pointer event, so layout and overlap play no part.
    // The name must belong to an existing object with a Button, since the result of Find is used
    // unchecked.
    void Press(const char* button) { GameObject::Find(button)->GetComponent<Button>()->Press(); }

    RecordingAudioBackend* record = nullptr;
    Transform* player = nullptr;
    ControlPlayer* control = nullptr;
    CamController* cam = nullptr;
};

// The first frame drawn already shows the player's starting view (he faces south),
// and the next one does not swing round to it.
class TestRoomFirstFrames : public velmoor_test::EngineTest {};

// Uses its own bare fixture because TestRoomTest runs 30 frames while being built, which would
// hide a wrong first view. A dot product of 1 between unit vectors means the same direction.
TEST_F(TestRoomFirstFrames, ShowTheViewThePlayerStartsWith) {
    RunOptions headless;
    headless.headless = true;
    Runner::LoadProject();
    SystemRegistry::InstallAll(*engine, headless);
    ASSERT_EQ(SceneManager::LoadSceneNow("TestRoom"), "");
    Transform* player = orvane::OrviPlayer::Instance()->transform();
    const Transform* view = CamController::Instance()->transform();
    for (int frame = 1; frame <= 2; ++frame) {
        Frames(1);
        EXPECT_NEAR(glm::dot(view->forward(), Vec3(0, 0, -1)), 1.0f, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(glm::dot(player->forward(), Vec3(0, 0, -1)), 1.0f, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(
            glm::distance(view->position(), player->GetComponent<ControlPlayer>()->misOjos->position()), 0.0f,
            1e-3f)
            << "frame " << frame;
    }
}

TEST_F(TestRoomTest, ThePlayerStartsFreeOnTheFloorWithTheCameraAtItsEyes) {
    EXPECT_FALSE(control->playerFrozen);
    EXPECT_TRUE(player->GetComponent<CharacterController>()->isGrounded());
    EXPECT_NEAR(glm::distance(cam->transform()->position(), control->misOjos->position()), 0.0f, 1e-3f);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// The signs of x and z pick the quarter. The sound group is compared with all sounds played, so
// one step on a neighbouring floor fails the test.
TEST_F(TestRoomTest, EveryQuarterSoundsItsOwnFloor) {
    const struct {
        float x, z;
        const char* group;
    } quarters[] = {{-3, -1.5f, "walkMadera"},
                    {3, -1.5f, "walkCemento"},
                    {-3, 1.5f, "walkMoqueta"},
                    {3, 1.5f, "walkWater"}};
    for (const auto& q : quarters) {
        // The player faces away from the line z = 0: from z = -1.5 he walks towards -z, from z =
        // 1.5 towards +z. He therefore cannot cross into the other floor during the walk.
        Stand(q.x, q.z, q.z < 0 ? 180.0f : 0.0f);
        // Drops whatever sounded while he was being placed, so that only the walk is counted.
        record->Clear();
        Walk(1.5);
        EXPECT_GT(record->Count(AudioEvent::Kind::Play, q.group), 0) << q.group;
        EXPECT_EQ(record->Events(AudioEvent::Kind::Play).size(),
                  static_cast<size_t>(record->Count(AudioEvent::Kind::Play, q.group)))
            << q.group;
    }
}

TEST_F(TestRoomTest, TheLadderLeadsUpToTheLoft) {
    Stand(-4.5f, -1.4f, 180.0f, -50.0f);  // at the foot of the ladder, looking up at the loft
    Walk(3.0);
    Frames(60);  // off the ladder, settled
    const Vec3 p = player->position();
    // Stand put him at z = -1.4 and y = 1, so these two bounds need both the climb and the step
    // forward onto the loft. Pushing forward is the only input used.
    EXPECT_LT(p.z, -4.0f);
    EXPECT_GT(p.y, 1.8f);
    EXPECT_FALSE(control->climbing);
    EXPECT_TRUE(player->GetComponent<CharacterController>()->isGrounded());
}

TEST_F(TestRoomTest, TheCrawlSpaceLetsACrouchedPlayerInAndKeepsHimDown) {
    Stand(0.5f, -4.5f, 90.0f);  // west of the crawl space, facing it
    Walk(1.5);
    EXPECT_LT(player->position().x, 2.0f);  // too tall to get under the slab
    // A short press is enough: the button is let go after two frames and he must still be down 60
    // frames later.
    engine->input().SetButton("Crouch", true);
    Frames(2);
    engine->input().SetButton("Crouch", false);
    Frames(60);
    ASSERT_TRUE(control->isSit());
    Walk(1.5);
    EXPECT_GT(player->position().x, 3.0f);
    // He is now under the slab, where a second press must not stand him up. A lost press would
    // leave isSit true as well, so a log line is checked too.
    engine->input().SetButton("Crouch", true);
    Frames(2);
    EXPECT_TRUE(control->isSit());
    EXPECT_TRUE(log.Contains("el boton funcionaCrawlSlab"));
}

TEST_F(TestRoomTest, PressingRunSwitchesRunningOnAndPressingAgainWalks) {
    Stand(0.0f, 4.0f, 180.0f);  // facing the open middle of the room
    // Holds the button for two frames and then releases it for two, so each call is one complete
    // press and the speed is read with the button up.
    auto press = [&] {
        engine->input().SetButton("Run", true);
        Frames(2);
        engine->input().SetButton("Run", false);
        Frames(2);
    };
    press();
    EXPECT_FLOAT_EQ(control->m_WalkSpeedStanding, 4.0f) << "still running after letting go";
    const Vec3 start = player->position();
    engine->input().SetAxis("Vertical", 1.0f);
    engine->RunSeconds(0.5);
    // At speed 4, half a second covers 2 units; walking at 2 would cover only 1. Height is left
    // out of the distance.
    EXPECT_NEAR(glm::distance(Vec2(start.x, start.z), Vec2(player->position().x, player->position().z)), 2.0f,
                0.1f);
    engine->input().SetAxis("Vertical", 0.0f);
    press();
    EXPECT_FLOAT_EQ(control->m_WalkSpeedStanding, 2.0f);
}

TEST_F(TestRoomTest, TheTestPanelHandsOutMilkAndStartsTheMadnessOnTheSanityMeter) {
    auto* salud = player->GetComponent<orvane::Salud>();
    Image* sanity = GameObject::Find("Sanity")->GetComponent<Image>();
    Press("TakeMilk");
    EXPECT_EQ(salud->milQty, 1);
    Press("Madness");  // drinks the milk at once; the meter starts falling 5 s later
    EXPECT_EQ(salud->milQty, 0);
    engine->RunSeconds(15.0);
    // Of the 15 s, the first 5 pass before the meter moves. The other 10 take it from full to 0.9,
    // which is 0.01 a second.
    EXPECT_NEAR(sanity->fillAmount, 0.9f, 0.002f);
    EXPECT_TRUE(cam->GetComponent<GlitchEffect>()->enabled());
}

TEST_F(TestRoomTest, TheCrateMovesWhenWalkedInto) {
    Transform* crate = GameObject::Find("Crate")->transform();
    const Vec3 start = crate->position();
    // He starts 1.5 units from the crate's centre and faces it. One second at walking speed 2
    // would carry him 2 units, so he has to run into it.
    Stand(start.x, start.z + 1.5f, 180.0f);
    Walk(1.0);
    EXPECT_LT(crate->position().z, start.z - 0.3f);
}

TEST_F(TestRoomTest, TheHudsControlsRunSwitchTheFlashlightSetTheLookSpeedAndFade) {
    Image* stamina = GameObject::Find("Run")->GetComponent<Image>();
    Press("Run");
    // No axis is pushed here, so the stamina drops because running is switched on, even while he
    // stands still.
    Frames(60);
    EXPECT_FLOAT_EQ(control->m_WalkSpeedStanding, 4.0f);
    EXPECT_LT(stamina->fillAmount, 1.0f) << "the run button shows the stamina it spends";
    Press("Run");
    Frames(1);
    EXPECT_FLOAT_EQ(control->m_WalkSpeedStanding, 2.0f);

    Press("TakeFlashlight");
    Press("Flash");
    EXPECT_TRUE(cam->linterOn);
    EXPECT_TRUE(GameObject::Find("Flashlight") != nullptr);
    engine->RunSeconds(30.0, 0.05);
    // Half the charge is gone after 30 s, so a full one would last about 60 s at this rate.
    EXPECT_NEAR(cam->imgFlash->fillAmount, 0.5f, 0.01f);
    // Clears earlier lines so that the count below covers this one press.
    log.Clear();
    Press("Crouch");
    EXPECT_EQ(log.Count("Crouch"), 1);  // one handler: the one the controller hooks up
    Frames(2);
    EXPECT_TRUE(control->isSit());

    GameObject::Find("LookSpeed")->GetComponent<Slider>()->SetValue(5.0f);
    EXPECT_FLOAT_EQ(cam->sensivityValue, 5.0f);

    Press("FadeIn");
    Frames(30);
    EXPECT_FLOAT_EQ(GameObject::Find("FadeBackBlack")->GetComponent<CanvasGroup>()->alpha, 1.0f);
}

}  // namespace
