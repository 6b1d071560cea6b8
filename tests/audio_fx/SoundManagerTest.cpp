// The sound manager: named sounds, the taunt limit in game time, the background
// tracks and the duplicate rule, against the game's own sound data.
#include "audio_fx/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/Time.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;
using Kind = platform::AudioEvent::Kind;

namespace {

// Drives a SoundManager through engine frames and reads the outcome from three places: the play
// events kept by a recording audio backend, the static Audio state, and the manager's own fields.
// The fixture installs the audio system before it creates the manager, then runs one frame, so
// each test begins with a manager that has already been through a frame. Timed tests move the
// clock with RunSeconds, so the seconds they name are simulated ones.
class SoundManagerTest : public velmoor_test::EngineTest {
protected:
    SoundManagerTest() {
        RunOptions headless;
        headless.headless = true;
        record = engine->AddSystem(Audio::ForRun(headless))->recording();
        manager = GameObject::Create("Sounds")->AddComponent<SoundManager>();
        enemy = GameObject::Create("Enemy");
        enemy->transform()->SetPosition({3, 0, 4});
        Frames(1);
    }
    // Counts play events since the record was last cleared, so a sound that has already ended
    // still counts.
    int Plays(const char* group) const { return record->Count(Kind::Play, group); }

    RecordingAudioBackend* record = nullptr;
    SoundManager* manager = nullptr;
    GameObject* enemy = nullptr;
};

TEST_F(SoundManagerTest, FirstFrameAllowsMusicChanges) {
    EXPECT_TRUE(manager->puedoCambiarAudio);
}

TEST_F(SoundManagerTest, PlaysNamedSoundsFlatOrAtAnObject) {
    manager->SoundSonido("dying");
    manager->SoundSonido3D("golpe", enemy);
    const auto plays = record->Events(Kind::Play);
    // Fatal on a mismatch, because the lines below index both entries.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].group, "dying");
    EXPECT_FALSE(plays[0].position.has_value());
    EXPECT_FLOAT_EQ(plays[0].volume, 1.0f);
    EXPECT_EQ(plays[1].group, "golpe");
    ASSERT_TRUE(plays[1].position.has_value());
    EXPECT_EQ(*plays[1].position, Vec3(3, 0, 4));
}

TEST_F(SoundManagerTest, StopSonidoStopsEveryVoiceOfTheGroup) {
    manager->SoundSonido("Heartbeat");
    // Two voices are started so that stopping just one would leave the group playing and fail the
    // test.
    manager->SoundSonido("Heartbeat");
    ASSERT_TRUE(Audio::IsSoundPlaying("Heartbeat"));
    manager->StopSonido("Heartbeat");
    EXPECT_FALSE(Audio::IsSoundPlaying("Heartbeat"));
}

TEST_F(SoundManagerTest, OneTauntPerSixSecondsOfGameTimeAndDroppedOnesAreNotQueued) {
    manager->SoundTaunt("rugido", enemy);
    engine->RunSeconds(2.0);
    manager->SoundTaunt("rugido", enemy);  // inside the limit: dropped
    EXPECT_EQ(Plays("rugido"), 1);
    EXPECT_FALSE(manager->canTaunt);
    // 2.0 + 3.9 puts the clock at 5.9 s after the first taunt, just short of the limit.
    engine->RunSeconds(3.9);
    EXPECT_FALSE(manager->canTaunt);
    engine->RunSeconds(0.2);  // 6.1 s after the first
    EXPECT_TRUE(manager->canTaunt);
    // The limit has reopened but the count is still 1: the taunt refused at 2 s was not held back
    // to sound now.
    EXPECT_EQ(Plays("rugido"), 1);
    engine->RunSeconds(0.9);  // 7 s after the first
    manager->SoundTaunt("rugido", enemy);
    EXPECT_EQ(Plays("rugido"), 2);
}

TEST_F(SoundManagerTest, ATauntWithNoPlaceSoundsNothingAndLeavesTheLimitOpen) {
    manager->SoundTaunt("rugido", nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "SoundManager:: 'rugido' asked for at no position; give the call an object."));
    EXPECT_TRUE(manager->canTaunt);
    // No time has passed since the refused call, so this plays only if that call did not start the
    // six seconds.
    manager->SoundTaunt("rugido", enemy);
    EXPECT_EQ(Plays("rugido"), 1);
}

TEST_F(SoundManagerTest, TheTauntLimitStandsStillWhilePaused) {
    manager->SoundTaunt("rugido", enemy);
    Time::SetTimeScale(0.0f);
    engine->RunSeconds(10.0);
    EXPECT_FALSE(manager->canTaunt);
    Time::SetTimeScale(1.0f);
    // The ten paused seconds count for nothing, so the full six must still pass after the scale is
    // restored.
    engine->RunSeconds(6.1);
    EXPECT_TRUE(manager->canTaunt);
}

struct Track {
    int pista;
    const char* clip;
};

class BackgroundTracks : public SoundManagerTest, public ::testing::WithParamInterface<Track> {};

TEST_P(BackgroundTracks, SwitchTheMusicPlaylistToTheirClip) {
    manager->PistaFondo(GetParam().pista);
    EXPECT_EQ(manager->pistaNum, GetParam().pista);
    EXPECT_EQ(Audio::currentPlaylist(), "Playlist");
    EXPECT_EQ(Audio::currentClip(), GetParam().clip);
}

// The clip also serves as the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, BackgroundTracks,
                         ::testing::Values(Track{0, "Casa"}, Track{1, "Maze"}, Track{2, "musicLv2"},
                                           Track{3, "Pasillo"}),
                         [](const auto& row) { return std::string(row.param.clip); });

TEST_F(SoundManagerTest, AnUnknownTrackIsOnlyRememberedAndReplaysNothing) {
    manager->PistaFondo(1);
    manager->PistaFondo(5);
    EXPECT_EQ(manager->pistaNum, 5);
    // Drops the events of the calls above, so the count below covers only the replay.
    record->Clear();
    // Without an argument the remembered number is used; 5 has no clip, so Maze from track 1 stays
    // current.
    manager->PistaFondo();
    EXPECT_EQ(record->Count(Kind::TriggerClip, "Playlist"), 0);
    EXPECT_EQ(Audio::currentClip(), "Maze");
}

TEST_F(SoundManagerTest, GameOverPlaysTheChaseAndPistaFondoComesBack) {
    manager->PistaFondo(3);
    manager->GameOver();
    EXPECT_EQ(Audio::currentClip(), "Chase");
    // Returns to Pasillo only if GameOver left the remembered track 3 alone.
    manager->PistaFondo();
    EXPECT_EQ(Audio::currentClip(), "Pasillo");
}

TEST_F(SoundManagerTest, ForceChaseLogsTheMasterVolume) {
    Audio::SetMasterVolume(0.5f);
    manager->ForceChase();
    EXPECT_TRUE(log.Contains(LogLevel::Log, "Entramos pero 0.5"));
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItself) {
    // Held by Ref because the object is destroyed during the frame; the reference then tests
    // false, where a raw pointer would dangle.
    Ref<GameObject> second = GameObject::Create("Sounds2");
    second->AddComponent<SoundManager>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::Instance(), manager);
}

}  // namespace
