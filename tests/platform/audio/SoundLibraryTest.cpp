// Reading the sound data: its errors, the WAV headers behind it, and the game's own
// content (which must name every sound the game plays and find its generated files).

#include "AudioTestSupport.h"
#include "platform/app/Runner.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Content.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SystemRegistry.h"
#include "platform/input/InputDevices.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::HasSubstr;
using velmoor_test::SilentWav;

namespace {

// Checks how sound groups and playlists get from JSON and WAV files into a SoundLibrary, and what
// is logged when they are faulty. The first fixture works in a temporary content folder holding
// one half-second clip, audio/a.wav, so a test can hand over its own JSON or write broken files.
// The second fixture leaves the content folder alone and reads the game's real data. Problems are
// not returned to the caller; the tests find them in the captured error log, where they check
// count and wording as well as what was loaded.
class SoundLibraryTest : public velmoor_test::EngineTest {
protected:
    SoundLibraryTest() {
        UseTempContent();
        content->Write("audio/a.wav", SilentWav(0.5));
    }
};

// One bad entry must not silence the game: it is reported by file and name and
// left out; the other groups and playlists play.
TEST_F(SoundLibraryTest, ABadGroupOrPlaylistIsLeftOutAndTheOthersStay) {
    SoundLibrary library;
    // Both groups name an existing clip, so the volume of 2 is the only fault. It must cost only
    // "Door", while "Step" from the same object is kept.
    library.ReadGroups(Json::parse(R"({"groups": {"Door": {"clips": ["audio/a.wav"], "volume": 2},
                                                 "Step": {"clips": ["audio/a.wav"]}}})"),
                       "groups.json");
    // "Radio" has one clip, "A", but wants to start on "B". The name is checked against the
    // playlist's own clips, so this is found while reading and not when the music starts.
    library.ReadPlaylists(Json::parse(R"({"autoStart": "Music", "playlists": {
        "Music": {"clips": [{"name": "A", "file": "audio/a.wav"}]},
        "Radio": {"clips": [{"name": "A", "file": "audio/a.wav"}], "startClip": "B"}}})"),
                          "playlists.json");
    EXPECT_EQ(library.FindGroup("Door"), nullptr);
    EXPECT_NE(library.FindGroup("Step"), nullptr);
    EXPECT_EQ(library.FindPlaylist("Radio"), nullptr);
    EXPECT_NE(library.FindPlaylist("Music"), nullptr);
    EXPECT_EQ(library.autoStart(), "Music");
    // ElementsAre fixes the number and order of errors: one for each bad entry, groups first
    // because ReadGroups ran first. The second argument of each Read call appears only as the file
    // name in these messages.
    EXPECT_THAT(
        log.Messages(LogLevel::Error),
        testing::ElementsAre("SoundLibrary:: groups.json: group 'Door', field 'volume': expected a number "
                             "from 0 to 1, got an integer 2; it is left out.",
                             "SoundLibrary:: playlists.json: playlist 'Radio', field 'startClip': the "
                             "playlist has no clip 'B'; it is left out."));
}

TEST_F(SoundLibraryTest, AMissingClipIsReportedAndLeftOutOfItsGroup) {
    SoundLibrary library;
    // The missing file is second in the list, so the error must say clips[1], counted from 0.
    // Unlike a bad volume, it costs the group one clip and not its place in the library.
    library.ReadGroups(Json::parse(R"({"groups": {"Door": {"clips": ["audio/a.wav", "audio/gone.wav"]}}})"),
                       "groups.json");
    ASSERT_NE(library.FindGroup("Door"), nullptr);
    EXPECT_EQ(library.FindGroup("Door")->clips.size(), 1u);
    // Stops the test here if the count is wrong, since the next line takes element 0 of the list.
    ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    const std::string error = log.Messages(LogLevel::Error)[0];
    EXPECT_THAT(error, HasSubstr("SoundLibrary:: groups.json: group 'Door', field 'clips[1]': "));
    EXPECT_THAT(error, HasSubstr("gone.wav: the file does not exist; it plays nothing."));
}

TEST_F(SoundLibraryTest, BadContentFilesLeaveTheGameSilentButRunning) {
    content->Write("audio/sound_groups.json", "{\"groups\": ");
    // This one is valid JSON with the wrong shape, a list where an object belongs. The fault is
    // therefore found after parsing, and the message carries no line and column.
    content->Write("audio/playlists.json", R"([{"playlists": {}}])");
    const SoundLibrary library = SoundLibrary::LoadContent();
    EXPECT_TRUE(library.groups().empty());
    EXPECT_TRUE(library.playlists().empty());
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("SoundLibrary:: " + content->str() + "/audio/sound_groups.json:1:12: "));
    EXPECT_THAT(errors[0], testing::EndsWith("; no sound group is loaded."));
    EXPECT_THAT(errors[1], HasSubstr("SoundLibrary:: " + content->str() + "/audio/playlists.json: expected"));
    EXPECT_THAT(errors[1], testing::EndsWith("; no playlist is loaded."));
}

TEST_F(SoundLibraryTest, WavHeadersGiveTheClipsLength) {
    // 1.25 seconds with 2 channels. Length has to come out in seconds whatever the channel count;
    // forgetting to divide by the channels would give 2.5 here and still pass for the mono clip.
    content->Write("audio/stereo.wav", SilentWav(1.25, 2));
    content->Write("audio/text.wav", "this is not a sound");
    const AudioClip* mono = AssetDatabase::Load<AudioClip>("audio/a.wav");
    const AudioClip* stereo = AssetDatabase::Load<AudioClip>("audio/stereo.wav");
    EXPECT_DOUBLE_EQ(mono->length, 0.5);
    EXPECT_EQ(mono->channels, 1);
    EXPECT_EQ(mono->name(), "a");
    EXPECT_DOUBLE_EQ(stereo->length, 1.25);
    EXPECT_EQ(stereo->channels, 2);
    // A single file asked for by name throws DataError, while a library that meets a bad clip logs
    // it and goes on. ADD_FAILURE catches the case where nothing is thrown.
    try {
        AssetDatabase::Load("audio/text.wav");
        ADD_FAILURE() << "a text file read as a sound";
    } catch (const DataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("text.wav: not a WAV file"));
    }
}

// The game's content, read from the repository and the build's generated folder.
class GameSoundsTest : public velmoor_test::EngineTest {};

TEST_F(GameSoundsTest, EverySoundTheGamePlaysByNameIsThere) {
    const SoundLibrary library = SoundLibrary::LoadContent();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
    for (const char* name : {"dying",     "golpe",     "PuzzleOk",   "PuzzOK",        "Pressure_Release",
                             "PickPaper", "Heartbeat", "whatplace",  "timeToExplore", "rugido",
                             "push",      "caida",     "error",      "Entercode",     "tubos",
                             "alerta",    "respira1",  "walkMadera", "walkCemento",   "walkMoqueta",
                             "walkWater", "doorOpen",  "doorClose",  "doorLocked",    "jumpScare"}) {
        const SoundGroupInfo* g = library.FindGroup(name);
        // An ASSERT, because the pointer is used on the next lines. It also ends the test at the
        // first missing name, so further missing names show up only after that one is restored.
        ASSERT_NE(g, nullptr) << name;
        ASSERT_FALSE(g->clips.empty()) << name;
        for (const AudioClip* c : g->clips) EXPECT_GT(c->length, 0.0) << name;
    }
    EXPECT_TRUE(library.FindGroup("Heartbeat")->loop);
    EXPECT_EQ(library.FindGroup("walkMadera")->clips.size(), 3u);

    EXPECT_EQ(library.autoStart(), "Playlist");
    const PlaylistInfo* music = library.FindPlaylist("Playlist");
    ASSERT_NE(music, nullptr);
    std::vector<std::string> clips;
    for (const PlaylistClip& c : music->clips) {
        clips.push_back(c.name);
        ASSERT_NE(c.clip, nullptr) << c.name;
        // A lower bound on the music's length: a clip of 8.0 s passes and one of 7.9 s does not.
        EXPECT_GE(c.clip->length, 8.0) << c.name;
    }
    // The order counts too, so reordering the clips in the playlist file fails here even when the
    // same five are present.
    EXPECT_THAT(clips, testing::ElementsAre("Casa", "Maze", "musicLv2", "Pasillo", "Chase"));
    // The menu buttons' default clips are loaded by name.
    EXPECT_NE(AssetDatabase::Load<AudioClip>("audio/sfx/defaultMenuSelect.wav"), nullptr);
    EXPECT_NE(AssetDatabase::Load<AudioClip>("audio/sfx/defaultMenuClick.wav"), nullptr);
}

TEST_F(GameSoundsTest, AHeadlessRunRecordsItsSoundAndListensToNoDevice) {
    RunOptions options;
    options.headless = true;
    // Installs the systems from the options, as opposed to adding an Audio by hand. With headless
    // set, the Audio it creates must have a recording, which the checks below rely on.
    SystemRegistry::InstallAll(*engine, options);
    ASSERT_NE(Audio::Current(), nullptr);
    ASSERT_NE(Audio::Current()->recording(), nullptr);
    ASSERT_NE(engine->GetSystem<InputDevices>(), nullptr);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    Audio::PlaySound("Heartbeat");
    Frames(3);
    EXPECT_TRUE(Audio::IsSoundPlaying("Heartbeat"));
    // The test asks only for the heartbeat. The music is expected to run by itself, from the
    // playlist that the content names as its autoStart.
    EXPECT_EQ(Audio::currentClip(), "Casa");
}

}  // namespace
