// Sound groups, the 3D mix, master volumes and the music player, on the recording
// back end and driven through the frame loop.

#include "AudioTestSupport.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <gmock/gmock.h>

#include <set>

using namespace platform;
using velmoor_test::SilentWav;

namespace {

using Kind = AudioEvent::Kind;

// A group without a "spatial" key is placed in 3D, as "door" is. "beat" and "hum" share one clip
// so that stopping by group can be told from stopping by clip, and "pair" has two voices so that a
// third play overfills it.
const char* kGroups = R"({"groups": {
    "step": {"clips": ["audio/a.wav", "audio/b.wav", "audio/c.wav"], "volume": 0.8,
             "volumeVariation": 0.25, "pitchVariation": 0.1, "spatial": false},
    "beat": {"clips": ["audio/loop.wav"], "loop": true, "spatial": false},
    "hum":  {"clips": ["audio/loop.wav"], "loop": true},
    "door": {"clips": ["audio/a.wav"], "minDistance": 2, "maxDistance": 30},
    "pair": {"clips": ["audio/a.wav"], "voices": 2},
    "flat": {"clips": ["audio/a.wav"], "spatial": false},
    "soft": {"clips": ["audio/a.wav"], "volume": 0.4, "spatial": false}
}})";

// "Music" starts by itself, so its voice is present in each AudioWorld test and counts of all
// voices must include it. Its clips are long enough to outlast the fades, while the short clips of
// "Tour" let a test see several changes within a second.
const char* kPlaylists = R"({"autoStart": "Music", "playlists": {
    "Music": {"volume": 0.5, "crossFade": 1.0, "clips": [{"name": "Casa", "file": "audio/m1.wav"},
                                                         {"name": "Maze", "file": "audio/m2.wav"}]},
    "Tour":  {"loopClip": false, "crossFade": 0, "clips": [{"name": "one", "file": "audio/c.wav"},
                                                           {"name": "two", "file": "audio/a.wav"}]}
}})";

class AudioWorld : public velmoor_test::AudioTest {
protected:
    AudioWorld() {
        UseTempContent();
        content->Write("audio/a.wav", SilentWav(0.5));
        // This one has two channels, so the "step" group mixes mono and stereo clips.
        content->Write("audio/b.wav", SilentWav(0.5, 2));
        content->Write("audio/c.wav", SilentWav(0.25));
        content->Write("audio/loop.wav", SilentWav(1.0));
        content->Write("audio/m1.wav", SilentWav(4.0));
        content->Write("audio/m2.wav", SilentWav(4.0));
        // Comes last because it loads the sound library from the content folder, which by then
        // holds the clips that the groups and playlists name.
        MakeAudio(kGroups, kPlaylists);
    }

    GameObject* Listener(const Vec3& at = Vec3(0.0f), float yaw = 0.0f) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles({0, yaw, 0});
        go->AddComponent<AudioListener>();
        return go;
    }

    // The music voices sounding now, as the back end mixes them.
    std::vector<float> MusicGains() const {
        // The back end names a voice's clip after its file, so the playlist's "Casa" and "Maze"
        // appear here as m1 and m2. The clips of "Tour" are not counted.
        std::vector<float> gains;
        for (const auto& [id, v] : record->voices())
            if (v.clip == "m1" || v.clip == "m2") gains.push_back(v.mix.gain);
        return gains;
    }
};

TEST_F(AudioWorld, APlayIsRecordedWithItsTimeGroupClipAndPosition) {
    Frames(10);
    const SoundHandle door = Audio::PlaySoundAt("door", {1, 2, 3}, 0.7f);
    Audio::PlaySound("flat");
    const auto plays = record->Events(Kind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_DOUBLE_EQ(plays[0].time, 10.0 / 60.0);
    EXPECT_EQ(plays[0].frame, 10);
    EXPECT_EQ(plays[0].group, "door");
    EXPECT_EQ(plays[0].clip, "a");
    EXPECT_EQ(plays[0].position, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(plays[0].volume, 0.7f);
    EXPECT_FALSE(plays[1].position.has_value());

    // A voice lasts as long as its clip.
    EXPECT_TRUE(Audio::IsVoicePlaying(door));
    // The clip lasts 0.5 s, so the voice still sounds after 0.45 s and has ended after 0.55 s.
    Seconds(0.45);
    EXPECT_TRUE(Audio::IsSoundPlaying("door"));
    Seconds(0.1);
    EXPECT_FALSE(Audio::IsSoundPlaying("door"));
    EXPECT_FALSE(Audio::IsVoicePlaying(door));
}

TEST_F(AudioWorld, StopSoundStopsEveryVoiceOfTheGroupAndNoOther) {
    for (int i = 0; i < 3; ++i) Audio::PlaySound("beat");
    // The hum plays the same file as the beat, so its survival shows that StopSound picks voices
    // by group.
    const SoundHandle hum = Audio::PlaySound("hum");
    Seconds(2.0);  // loops outlive their clip
    EXPECT_TRUE(Audio::IsSoundPlaying("beat"));
    Audio::StopSound("beat");
    EXPECT_FALSE(Audio::IsSoundPlaying("beat"));
    EXPECT_TRUE(Audio::IsVoicePlaying(hum));
    EXPECT_EQ(record->Count(Kind::Stop, "beat"), 3);
    Frames(1);
    EXPECT_EQ(record->voices().size(), 2u);  // the hum and the music
}

TEST_F(AudioWorld, AnUnknownGroupPlaysNothingAndIsReportedOnce) {
    // A play that fails gives a handle that tests as false. Both calls name the same missing
    // group, and the count below allows one message for the two.
    EXPECT_FALSE(Audio::PlaySound("nope"));
    EXPECT_FALSE(Audio::PlaySoundAt("nope", {0, 0, 0}));
    const std::string message =
        "Audio:: there is no sound group 'nope'; add it to content/audio/sound_groups.json";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, message));
    EXPECT_EQ(log.Count(message), 1);
    EXPECT_FALSE(Audio::IsSoundPlaying("nope"));
}

TEST_F(AudioWorld, ClipsVaryWithinTheGroupsLimitsAndNeverRepeatBackToBack) {
    std::vector<std::string> clips;
    for (int i = 0; i < 60; ++i) {
        const SoundHandle h = Audio::PlaySound("step");
        // Read straight after the play, while the newest Play event is still the one that belongs
        // to `h`.
        const AudioEvent play = record->Events(Kind::Play).back();
        clips.push_back(play.clip);
        EXPECT_GE(play.pitch, 0.9f);
        EXPECT_LE(play.pitch, 1.1f);
        const float gain = Audio::MixOf(h).gain;
        // Volume variation only takes away: a quarter off 0.8 gives a range from 0.6 to 0.8. Pitch
        // variation goes both ways, from 0.9 to 1.1. The small slack allows for float rounding.
        EXPECT_GE(gain, 0.8f * 0.75f - 1e-6f);
        EXPECT_LE(gain, 0.8f + 1e-6f);
        Frames(1);
    }
    for (size_t i = 1; i < clips.size(); ++i) EXPECT_NE(clips[i], clips[i - 1]) << "play " << i;
    EXPECT_EQ(std::set<std::string>(clips.begin(), clips.end()), (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(AudioWorld, APlaysVolumeScalesItsGroupsLevelUpToFullScale) {
    // Doors swing loud (x2) standing and quiet (x0.4) crouching.
    EXPECT_FLOAT_EQ(Audio::MixOf(Audio::PlaySound("soft", 2.0f)).gain, 0.8f);
    EXPECT_FLOAT_EQ(Audio::MixOf(Audio::PlaySound("soft", 0.4f)).gain, 0.16f);
    // 0.4 x 4 would be 1.6 and is held at 1, while a negative volume gives 0 and not an inverted
    // signal.
    EXPECT_FLOAT_EQ(Audio::MixOf(Audio::PlaySound("soft", 4.0f)).gain, 1.0f);
    EXPECT_FLOAT_EQ(Audio::MixOf(Audio::PlaySound("soft", -1.0f)).gain, 0.0f);
}

TEST_F(AudioWorld, AFullGroupGivesItsOldestVoiceToTheNewPlay) {
    const SoundHandle first = Audio::PlaySound("pair");
    const SoundHandle second = Audio::PlaySound("pair");
    // The group has room for two voices, so the third play ends the first and leaves the second
    // alone.
    const SoundHandle third = Audio::PlaySound("pair");
    EXPECT_FALSE(Audio::IsVoicePlaying(first));
    EXPECT_TRUE(Audio::IsVoicePlaying(second));
    EXPECT_TRUE(Audio::IsVoicePlaying(third));
}

// One placement to check: where the sound is, how far the listener is turned about the vertical
// axis in degrees, and the gain and pan expected from the two.
struct SpatialCase {
    const char* name;
    Vec3 source;
    float listenerYaw;
    float gain;
    float pan;
};

TEST_F(AudioWorld, PositionedVoicesPanAndFadeWithTheirPlaceAroundTheListener) {
    // door: full volume within 2 m, silent beyond 30 m, 1/distance between.
    const auto between = [](float d) { return (2.0f / d - 2.0f / 30.0f) / (1.0f - 2.0f / 30.0f); };
    // At 10 m the gain is (0.2 - 0.0667) / 0.9333, about 0.143. Pan is 0.8 times the sine of the
    // angle to the listener's right, so 45 degrees gives about 0.57. Turning the listener by 180
    // swaps left and right, and turning it by 90 points it along +x, which puts a sound at +z on
    // its left.
    const SpatialCase cases[] = {
        {"close on the right", {1, 0, 0}, 0, 1.0f, 0.8f},
        {"close on the left", {-1, 0, 0}, 0, 1.0f, -0.8f},
        {"ahead", {0, 0, 10}, 0, between(10), 0.0f},
        {"ahead and to the right", {3, 0, 3}, 0, between(std::sqrt(18.0f)), 0.8f * std::sqrt(0.5f)},
        {"out of earshot", {0, 0, 40}, 0, 0.0f, 0.0f},
        {"on the right of a listener facing back", {1, 0, 0}, 180, 1.0f, -0.8f},
        {"ahead of a listener facing right", {0, 0, 1}, 90, 1.0f, -0.8f},
    };
    for (const SpatialCase& c : cases) {
        GameObject* listener = Listener({0, 0, 0}, c.listenerYaw);
        // One frame passes with the new listener before the play and one after it, so the mix that
        // is read belongs to this case's listener.
        Frames(1);
        const SoundHandle h = Audio::PlaySoundAt("door", c.source);
        Frames(1);
        EXPECT_NEAR(Audio::MixOf(h).gain, c.gain, 1e-4f) << c.name;
        EXPECT_NEAR(Audio::MixOf(h).pan, c.pan, 1e-4f) << c.name;
        // The voice and the listener are both removed, and a frame is run, so that the next case
        // starts with one listener and no leftover sound.
        Audio::StopVoice(h);
        Destroy(listener);
        Frames(1);
    }
    // A group that is not spatial ignores where it was played.
    Listener();
    // 100 m is far beyond the range of the 3D groups, so full gain and a centred pan can only mean
    // that the position was ignored.
    const SoundHandle flat = Audio::PlaySoundAt("flat", {0, 0, 100});
    Frames(1);
    EXPECT_FLOAT_EQ(Audio::MixOf(flat).gain, 1.0f);
    EXPECT_FLOAT_EQ(Audio::MixOf(flat).pan, 0.0f);
}

TEST_F(AudioWorld, AVoiceFollowsItsObjectWhileItLives) {
    Listener();
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition({0, 0, 1});
    const SoundHandle step = Audio::PlaySoundFollowing("door", walker->transform());
    // The mix is already right at the moment of the play, before a frame runs: 1 m is within the
    // door's 2 m of full volume. A later move needs a frame to be heard.
    EXPECT_FLOAT_EQ(Audio::MixOf(step).gain, 1.0f);
    walker->transform()->SetPosition({0, 0, 10});
    Frames(1);
    const float far = Audio::MixOf(step).gain;
    EXPECT_NEAR(far, (0.2f - 2.0f / 30.0f) / (1.0f - 2.0f / 30.0f), 1e-4f);

    // A one-shot finishes where its object was last; a loop stops with its object.
    GameObject* engineRoom = GameObject::Create("Engine room");
    const SoundHandle hum = Audio::PlaySoundFollowing("hum", engineRoom->transform());
    // Only two frames of the 0.5 s door clip will have passed, so its voice has no other reason to
    // end. Its unchanged gain shows that the last position at 10 m is kept once the object is
    // gone.
    Destroy(walker);
    Destroy(engineRoom);
    Frames(1);
    EXPECT_TRUE(Audio::IsVoicePlaying(step));
    EXPECT_FLOAT_EQ(Audio::MixOf(step).gain, far);
    EXPECT_FALSE(Audio::IsVoicePlaying(hum));
}

TEST_F(AudioWorld, MasterVolumesMultiplyWithTheGroupAndReachOnlyTheirOwnKind) {
    Audio::SetMasterVolume(0.5f);
    Audio::SetEffectsVolume(0.5f);
    Audio::SetGroupVolume("flat", 0.5f);
    const SoundHandle flat = Audio::PlaySound("flat");
    // Master, effects and group volume multiply: 0.5 x 0.5 x 0.5 = 0.125. The music below takes
    // the master but not the effects volume, which gives 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Audio::MixOf(flat).gain, 0.125f);
    Frames(1);
    ASSERT_EQ(MusicGains().size(), 1u);
    EXPECT_FLOAT_EQ(MusicGains()[0], 0.25f);  // master x the playlist's own 0.5

    Audio::SetMusicVolume(0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(MusicGains()[0], 0.0f);
    EXPECT_FLOAT_EQ(Audio::MixOf(flat).gain, 0.125f);

    // The master volume is held to at most 1. Together with the first call this makes two
    // MasterVolume events.
    Audio::SetMasterVolume(2.0f);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 1.0f);
    const auto masters = record->Events(Kind::MasterVolume);
    ASSERT_EQ(masters.size(), 2u);
    EXPECT_FLOAT_EQ(masters[0].volume, 0.5f);
    EXPECT_EQ(record->Count(Kind::GroupVolume, "flat"), 1);
}

TEST_F(AudioWorld, TheAutoStartPlaylistPlaysFromTheFirstFrame) {
    // The playlist and its clip are already chosen before a frame has run. The frame further down
    // is there for the mixed voice.
    EXPECT_EQ(Audio::currentPlaylist(), "Music");
    EXPECT_EQ(Audio::currentClip(), "Casa");
    ASSERT_EQ(record->Events(Kind::TriggerClip).size(), 1u);
    EXPECT_EQ(record->Events(Kind::TriggerClip)[0].clip, "Casa");
    Frames(1);
    EXPECT_EQ(MusicGains().size(), 1u);
}

TEST_F(AudioWorld, TriggeringAClipCrossFadesToItAndTheSameClipAgainChangesNothing) {
    Frames(1);
    ASSERT_TRUE(Audio::TriggerPlaylistClip("Maze"));
    EXPECT_EQ(Audio::currentClip(), "Maze");
    // Halfway through the 1 s cross-fade each clip is at half of the playlist's 0.5, so 0.25. One
    // frame moves a gain by about 0.008, which the tolerance of 0.02 covers. After 1.1 s in all,
    // the old voice is gone.
    Seconds(0.5);
    auto gains = MusicGains();
    ASSERT_EQ(gains.size(), 2u);  // one fading out, one fading in
    EXPECT_NEAR(gains[0], 0.25f, 0.02f);
    EXPECT_NEAR(gains[1], 0.25f, 0.02f);
    Seconds(0.6);
    gains = MusicGains();
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_FLOAT_EQ(gains[0], 0.5f);

    // Triggering the clip that is already playing succeeds without restarting it. The two events
    // recorded are the automatic start of Casa and the first change to Maze.
    EXPECT_TRUE(Audio::TriggerPlaylistClip("Maze"));
    EXPECT_EQ(record->Events(Kind::TriggerClip).size(), 2u);
    EXPECT_TRUE(Audio::StartPlaylist("Music"));  // already playing: keeps its clip
    EXPECT_EQ(Audio::currentClip(), "Maze");

    // A name the playlist lacks fails with a warning and leaves the current clip playing.
    EXPECT_FALSE(Audio::TriggerPlaylistClip("Nope"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio:: the playlist 'Music' has no clip 'Nope'"));
    EXPECT_EQ(Audio::currentClip(), "Maze");
}

TEST_F(AudioWorld, PlaylistFadesRunInRealTimeAndFinishWhilePaused) {
    // At time scale 0 game time stands still, so a fade that ran on it would never move.
    Time::SetTimeScale(0.0f);
    Audio::FadePlaylistVolume(0.0f, 1.0f);
    const auto fades = record->Events(Kind::Fade);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].group, "Music");
    EXPECT_FLOAT_EQ(fades[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(fades[0].duration, 1.0f);
    Seconds(0.5);
    // The fade starts from a playlist volume of 1, separate from the 0.5 that the playlist sets
    // for itself. Half of the second leaves 0.5, give or take the step of one frame.
    EXPECT_NEAR(Audio::playlistVolume(), 0.5f, 1.0f / 60.0f + 1e-4f);
    Seconds(0.55);
    EXPECT_FLOAT_EQ(Audio::playlistVolume(), 0.0f);
    EXPECT_FLOAT_EQ(MusicGains().at(0), 0.0f);
    Audio::FadePlaylistVolume(1.0f, 0.0f);  // no time: at once
    EXPECT_FLOAT_EQ(Audio::playlistVolume(), 1.0f);
}

TEST_F(AudioWorld, MutedPlaylistsKeepPlayingSilently) {
    Frames(1);
    Audio::MutePlaylists();
    Frames(1);
    EXPECT_TRUE(Audio::playlistsMuted());
    EXPECT_FLOAT_EQ(MusicGains().at(0), 0.0f);
    // Muting silences the voice without stopping it. Casa lasts 4 s, so it is still there after
    // this second and returns at its full 0.5 without a new trigger.
    Seconds(1.0);
    Audio::UnmutePlaylists();
    Frames(1);
    EXPECT_FLOAT_EQ(MusicGains().at(0), 0.5f);
    EXPECT_EQ(record->Count(Kind::Mute, "Music"), 1);
    EXPECT_EQ(record->Count(Kind::Unmute, "Music"), 1);
}

TEST_F(AudioWorld, APlaylistThatDoesNotLoopItsClipsPlaysThemInTurn) {
    // The playlist being started decides how the change is made: "Tour" has a cross-fade of 0, so
    // the 1 s of "Music" does not apply.
    ASSERT_TRUE(Audio::StartPlaylist("Tour"));
    EXPECT_EQ(Audio::currentClip(), "one");
    Frames(1);
    EXPECT_TRUE(MusicGains().empty());  // no cross-fade: Casa stopped at once
    // Clip "one" lasts 0.25 s and "two" 0.5 s. About 0.3 s in, "two" is playing. By about 0.87 s
    // both have ended, at 0.75 s, and the list has wrapped round to "one", which runs until 1.0 s.
    Seconds(0.3);
    EXPECT_EQ(Audio::currentClip(), "two");
    Seconds(0.55);
    EXPECT_EQ(Audio::currentClip(), "one");
    std::vector<std::string> triggered;
    for (const AudioEvent& e : record->Events(Kind::TriggerClip)) triggered.push_back(e.group + "/" + e.clip);
    EXPECT_THAT(triggered, testing::ElementsAre("Music/Casa", "Tour/one", "Tour/two", "Tour/one"));

    Audio::StopPlaylist();
    EXPECT_EQ(Audio::currentPlaylist(), "");
    // With no playlist current there is nothing to look the clip up in, so even a name from "Tour"
    // fails.
    EXPECT_FALSE(Audio::TriggerPlaylistClip("one"));
    EXPECT_FALSE(Audio::StartPlaylist("Radio"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Audio:: there is no playlist 'Radio'; add it to content/audio/playlists.json"));
}

TEST(AudioWithoutASystem, EveryCallIsHarmless) {
    Engine engine;
    EXPECT_FALSE(Audio::PlaySound("Heartbeat"));
    Audio::StopSound("Heartbeat");
    Audio::SetMasterVolume(1.0f);
    EXPECT_FALSE(Audio::StartPlaylist("Playlist"));
    EXPECT_FALSE(Audio::IsSoundPlaying("Heartbeat"));
    // With no system to hold it, the volume set above is dropped and reads back as 0. Plays,
    // playlist starts and queries all answer false, so callers need not check whether sound
    // exists.
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0.0f);
    engine.RunFrames(2);
}

}  // namespace
