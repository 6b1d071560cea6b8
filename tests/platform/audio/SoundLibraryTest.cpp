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

class SoundLibraryTest : public velmoor_test::EngineTest {
protected:
    SoundLibraryTest() {
        UseTempContent();
        content->Write("audio/a.wav", SilentWav(0.5));
    }
};

struct BadData {
    const char* groups;
    const char* playlists;
    const char* message;
};

TEST_F(SoundLibraryTest, ABadFileNamesTheFileTheEntryAndTheField) {
    const BadData cases[] = {
        {R"([1, 2])", nullptr, "groups.json: expected an object with \"groups\" mapping names to entries"},
        {R"({"groups": {"Door": {"clips": ["audio/a.wav"], "volume": "loud"}}})", nullptr,
         "groups.json: group 'Door', field 'volume': expected a number, got a string"},
        {R"({"groups": {"Door": {"clips": ["audio/a.wav"], "volume": 1.5}}})", nullptr,
         "group 'Door', field 'volume': expected a number from 0 to 1, got 1.5"},
        {R"({"groups": {"Door": {"clip": ["audio/a.wav"]}}})", nullptr,
         "group 'Door', field 'clip': unknown field"},
        {R"({"groups": {"Door": {"clips": []}}})", nullptr,
         "group 'Door', field 'clips': needs at least one entry"},
        {R"({"groups": {"Door": {"clips": ["audio/a.wav"], "minDistance": 5, "maxDistance": 5}}})", nullptr,
         "group 'Door', field 'maxDistance': must be larger than minDistance"},
        {nullptr,
         R"({"playlists": {"P": {"clips": [{"name": "A", "file": "audio/a.wav"}], "startClip": "B"}}})",
         "playlists.json: playlist 'P', field 'startClip': the playlist has no clip 'B'"},
        {nullptr,
         R"({"playlists": {"P": {"clips": [{"name": "A", "file": "audio/a.wav"}, {"name": "A", "file": "audio/a.wav"}]}}})",
         "playlist 'P', clip 2, field 'name': the playlist already has a clip 'A'"},
        {nullptr, R"({"playlists": {"P": {"clips": [{"file": "audio/a.wav"}]}}})",
         "playlist 'P', clip 1: a clip needs a \"name\" and a \"file\""},
        {nullptr, R"({"autoStart": "Radio", "playlists": {}})",
         "playlists.json: \"autoStart\" names the playlist 'Radio', which is not defined"},
    };
    for (const BadData& c : cases) {
        SoundLibrary library;
        try {
            if (c.groups) library.ReadGroups(Json::parse(c.groups), "groups.json");
            if (c.playlists) library.ReadPlaylists(Json::parse(c.playlists), "playlists.json");
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const DataError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
        EXPECT_TRUE(library.groups().empty() && library.playlists().empty()) << "half loaded: " << c.message;
    }
}

TEST_F(SoundLibraryTest, AMissingClipIsReportedAndLeftOutOfItsGroup) {
    SoundLibrary library;
    library.ReadGroups(Json::parse(R"({"groups": {"Door": {"clips": ["audio/a.wav", "audio/gone.wav"]}}})"),
                       "groups.json");
    ASSERT_NE(library.FindGroup("Door"), nullptr);
    EXPECT_EQ(library.FindGroup("Door")->clips.size(), 1u);
    ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    const std::string error = log.Messages(LogLevel::Error)[0];
    EXPECT_THAT(error, HasSubstr("groups.json: group 'Door', clip 'audio/gone.wav': "));
    EXPECT_THAT(error, HasSubstr("gone.wav: the file does not exist"));
}

TEST_F(SoundLibraryTest, BadContentFilesLeaveTheGameSilentButRunning) {
    content->Write("audio/sound_groups.json", "{\"groups\": ");
    content->Write("audio/playlists.json", R"({"playlists": {"P": {"clips": "none"}}})");
    const SoundLibrary library = SoundLibrary::LoadContent();
    EXPECT_TRUE(library.groups().empty());
    EXPECT_TRUE(library.playlists().empty());
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("Audio: no sound groups loaded: "));
    EXPECT_THAT(errors[0], HasSubstr("sound_groups.json:1:"));
    EXPECT_THAT(errors[1], HasSubstr("Audio: no playlists loaded: "));
}

TEST_F(SoundLibraryTest, WavHeadersGiveTheClipsLength) {
    content->Write("audio/stereo.wav", SilentWav(1.25, 2));
    content->Write("audio/text.wav", "this is not a sound");
    const AudioClip* mono = AssetDatabase::Load<AudioClip>("audio/a.wav");
    const AudioClip* stereo = AssetDatabase::Load<AudioClip>("audio/stereo.wav");
    EXPECT_DOUBLE_EQ(mono->length, 0.5);
    EXPECT_EQ(mono->channels, 1);
    EXPECT_EQ(mono->name(), "a");
    EXPECT_DOUBLE_EQ(stereo->length, 1.25);
    EXPECT_EQ(stereo->channels, 2);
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
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
    for (const char* name : {"dying",     "golpe",     "PuzzleOk",   "PuzzOK",        "Pressure_Release",
                             "PickPaper", "Heartbeat", "whatplace",  "timeToExplore", "rugido",
                             "push",      "caida",     "error",      "Entercode",     "tubos",
                             "alerta",    "respira1",  "walkMadera", "walkCemento",   "walkMoqueta",
                             "walkWater", "doorOpen",  "doorClose",  "doorLocked",    "jumpScare"}) {
        const SoundGroupInfo* g = library.FindGroup(name);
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
        EXPECT_GE(c.clip->length, 8.0) << c.name;
    }
    EXPECT_THAT(clips, testing::ElementsAre("Casa", "Maze", "musicLv2", "Pasillo", "Chase"));
    // The menu buttons' default clips are loaded by name.
    EXPECT_NE(AssetDatabase::Load<AudioClip>("audio/sfx/defaultMenuSelect.wav"), nullptr);
    EXPECT_NE(AssetDatabase::Load<AudioClip>("audio/sfx/defaultMenuClick.wav"), nullptr);
}

TEST_F(GameSoundsTest, AHeadlessRunRecordsItsSoundAndListensToNoDevice) {
    RunOptions options;
    options.headless = true;
    SystemRegistry::InstallAll(*engine, options);
    ASSERT_NE(Audio::Current(), nullptr);
    ASSERT_NE(Audio::Current()->recording(), nullptr);
    ASSERT_NE(engine->GetSystem<InputDevices>(), nullptr);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    Audio::PlaySound("Heartbeat");
    Frames(3);
    EXPECT_TRUE(Audio::IsSoundPlaying("Heartbeat"));
    EXPECT_EQ(Audio::currentClip(), "Casa");
}

}  // namespace
