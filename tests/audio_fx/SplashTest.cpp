// The splash screen through the frame loop: a clip played to its end, a clip that
// cannot be played, and a skip, each ending the splash once with its handlers
// taken off the video player; and the start-up scene, whose splash runs into the
// main area's load at its end or as soon as the player skips it.
#include "audio_fx/VideoSplashScreen.h"
#include "platform/app/Runner.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RawImage.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

using namespace platform;
using ::testing::HasSubstr;

namespace {

class SplashTest : public velmoor_test::EngineTest {
protected:
    SplashTest() {
        GameObject* object = GameObject::Create("Splash");
        player = object->AddComponent<VideoPlayer>();
        splash = object->AddComponent<VideoSplashScreen>();
        splash->vp = player;
        splash->onSplashEnded.AddListener([this] { ++ended; });
    }
    void UseClip(float seconds) {
        auto* clip =
            static_cast<VideoClip*>(AssetDatabase::Add("test/splash", std::make_unique<VideoClip>()));
        clip->length = seconds;
        player->clip = clip;
    }
    bool TakenOff() const {
        return player->endReached.listenerCount() == 0 && player->prepareCompleted.listenerCount() == 0;
    }

    VideoPlayer* player = nullptr;
    VideoSplashScreen* splash = nullptr;
    int ended = 0;
};

TEST_F(SplashTest, PlaysTheClipOnceAndEndsAtItsEnd) {
    UseClip(1.0f);
    splash->Play();
    Frames(2);
    EXPECT_TRUE(log.Contains("Play the video"));
    EXPECT_TRUE(player->isPlaying());
    Frames(50);
    EXPECT_FALSE(log.Contains("End Reached")) << "a second of clip";
    EXPECT_TRUE(splash->gameObject()->activeSelf());
    Frames(15);
    EXPECT_TRUE(log.Contains("End Reached"));
    EXPECT_FALSE(splash->gameObject()->activeSelf());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(TakenOff());
}

TEST_F(SplashTest, AClipThatCannotPlayEndsTheSplashWithAWarning) {
    player->url = "video/NoSuchClip";
    splash->Play();
    Frames(2);
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ::testing::Contains(HasSubstr("[VideoPlayer] Play Movie Error: the clip 'video/NoSuchClip'")));
    EXPECT_FALSE(log.Contains("Play the video"));
    EXPECT_FALSE(splash->gameObject()->activeSelf());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(TakenOff());
}

TEST_F(SplashTest, ASkipEndsItAtOnceAndTheClipsEndNeverComes) {
    UseClip(1.0f);
    splash->Play();
    Frames(20);
    splash->OnEndSplash();
    EXPECT_FALSE(splash->gameObject()->activeSelf());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(TakenOff());
    splash->OnEndSplash();  // a second press, or the end, moves nothing on again
    splash->gameObject()->SetActive(true);
    Frames(90);
    EXPECT_FALSE(log.Contains("End Reached"));
    EXPECT_EQ(ended, 1);
}

// The program's own start-up scene, headless.
class StartUpSplash : public velmoor_test::EngineTest {
protected:
    StartUpSplash() {
        RunOptions headless;
        headless.headless = true;
        const std::string startScene = Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        EXPECT_EQ(SceneManager::LoadSceneNow(startScene), "");
        splash = GameObject::Find("Splash");
    }
    // Frames until the main area's load begins, at most `seconds`; the seconds taken.
    double SecondsToTheLoad(double seconds) {
        int frames = 0;
        while (frames < seconds * 60 && !log.Contains("Cargamos aditive")) {
            Frames(1);
            ++frames;
        }
        return frames / 60.0;
    }
    Ref<GameObject> splash;
};

TEST_F(StartUpSplash, ShowsOnceReadyAndRunsIntoTheMainAreasLoadAtItsEnd) {
    ASSERT_TRUE(splash);
    const GameObject* image = splash->transform()->Find("SplashCanvas/SplashImage")->gameObject();
    EXPECT_FALSE(image->activeSelf()) << "nothing to show before the clip is ready";
    Frames(30);
    EXPECT_TRUE(image->activeSelf());
    EXPECT_NE(image->GetComponent<RawImage>()->texture.get(), nullptr);
    const double seconds = 0.5 + SecondsToTheLoad(5);
    EXPECT_NEAR(seconds, 3.2, 0.1) << "0.2 s before it starts, then its 6 s clip at double speed";
    EXPECT_TRUE(log.Contains("End Reached"));
    EXPECT_FALSE(splash->activeSelf()) << "the splash and its picture are gone";
}

TEST_F(StartUpSplash, TheSkipButtonEndsItAtOnce) {
    Frames(60);
    // The button at the top right of the 1280 x 720 screen, as the intro's.
    const Vec2 skip(1160, 664);
    engine->input().PushPointerEvent({PointerEvent::Kind::Move, -1, skip, {}});
    engine->input().PushPointerEvent({PointerEvent::Kind::Down, -1, skip, {}});
    Frames(1);
    engine->input().PushPointerEvent({PointerEvent::Kind::Up, -1, skip, {}});
    EXPECT_LT(SecondsToTheLoad(1), 0.1);
    ASSERT_TRUE(splash);
    EXPECT_FALSE(splash->activeSelf());
    EXPECT_FALSE(log.Contains("End Reached"));
    for (int frame = 0; frame < 20000 && engine->activeScene().name() != "Nivel0"; ++frame) Frames(1);
    EXPECT_EQ(engine->activeScene().name(), "Nivel0");
    EXPECT_EQ(log.Count("Cargamos aditive"), 1);
}

}  // namespace
