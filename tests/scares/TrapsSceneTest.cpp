// The traps' test ground as the scene wires it: walking east down the corridor, the
// push sends the player back to the start with control back; walking on, past the
// spent push, the death trigger kills him into the continue offer.
#include "platform/app/Runner.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

class TrapsScene : public velmoor_test::EngineTest {
protected:
    TrapsScene() {
        RunOptions headless;
        headless.headless = true;
        Runner::LoadProject();
        SystemRegistry::InstallAll(*engine, headless);
        EXPECT_EQ(SceneManager::LoadSceneNow("Traps"), "");
        Frames(6 * 60);  // the start's 4.5 s of black
    }
    float PlayerX() const { return orvane::OrviPlayer::Instance()->transform()->position().x; }
    // Frames until `done`, at most `seconds`.
    template <class Done>
    bool RunUntil(double seconds, Done done) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) Frames(1);
        return done();
    }
};

TEST_F(TrapsScene, ThePushSendsThePlayerBackAndTheDeathTriggerKillsHimFurtherOn) {
    RecordingAudioBackend* record = Audio::Current()->recording();
    engine->input().SetAxis("Vertical", 1.0f);
    ASSERT_TRUE(RunUntil(10, [&] { return record->Count(AudioEvent::Kind::Play, "push") > 0; }));
    EXPECT_GT(PlayerX(), 7.0f);
    ASSERT_TRUE(RunUntil(4, [&] { return PlayerX() < 2.0f; }));  // back at the start, walking again

    ASSERT_TRUE(RunUntil(12, [&] { return log.Count("Ofrece revive") > 0; }));
    EXPECT_GT(PlayerX(), 15.0f);
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "push"), 1);  // the push is spent
    EXPECT_EQ(orvane::OrviPlayer::Instance()->GetComponent<orvane::Salud>()->vidas, 1);
    EXPECT_EQ(log.Count("normali(-0.84, -0.55, 0.00)"), 1);  // the player, entering from the west
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

}  // namespace
