// The current map save through a run: first runs, saves and loads, the stored last-save
// name, broken and unwritable files, bad names, deletion and a crash mid-save.
#include "MapTestData.h"
#include "game_flow/StoredKeys.h"
#include "map/MapData.h"
#include "map/MapSaveFormat.h"
#include "map/SaveSystem.h"
#include "platform/core/Application.h"
#include "platform/core/DurableFile.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using platform::nrbf::DateTime;
using platform::nrbf::DateTimeKind;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

// Drives the current map record from a first run to its deletion against real files in the test's
// home folder. MapData keeps the record and its name in static state, SaveSystem and MapSaveFormat
// carry it to and from a file, and StoredKeys::player remembers which save to open next. A new run
// is played by calling MapData::Unload, which drops the record but leaves the files and the stored
// name, so the next LoadLast has to go to disk. Tests that care about the file itself decode it
// directly, past the record in memory.
class MapSaveFlowTest : public velmoor_test::EngineTest {
protected:
    // The current record is static and outlives the fixture, so it is dropped on both sides of a
    // test. One left over from another test could be handed back by a load instead of this test's
    // file.
    MapSaveFlowTest() { MapData::Unload(); }
    ~MapSaveFlowTest() override { MapData::Unload(); }

    std::string SavePath(const std::string& name) const { return home.str() + "/data/" + name + ".map"; }
    // Decodes the file without going through MapData, so the current record and file_loaded stay
    // as they were. The check inside is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value.
    std::shared_ptr<MapData> ReadBack(const std::string& name) const {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(SavePath(name), bytes)) << name;
        return MapSaveFormat::Decode(bytes);
    }
};

TEST_F(MapSaveFlowTest, AFirstRunPlaysIntoAPlayerRecordThatIsWrittenOnlyWhenSaved) {
    // No name is stored and no file exists yet, so LoadLast falls back to the name "player" and
    // makes the record in memory only.
    const auto data = MapData::LoadLast();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->filename, "player");
    EXPECT_EQ(MapData::file_loaded, "player");
    EXPECT_TRUE(MapData::IsLoaded());
    EXPECT_FALSE(std::filesystem::exists(SavePath("player")));
    EXPECT_FALSE(StoredKeys::player.Exists());
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());

    data->GetSceneData("Nivel1")->Reveal({50, 50}, 10.0f);
    // Save is the step that creates the file and stores the name. Until then a run that is given
    // up leaves nothing behind for the next one to find.
    data->Save();
    EXPECT_TRUE(std::filesystem::exists(SavePath("player")));
    EXPECT_EQ(StoredKeys::player.ReadString(), "player");
    EXPECT_TRUE(log.Contains(" Set es player"));
}

TEST_F(MapSaveFlowTest, ASavedRecordComesBackInTheNextRun) {
    const auto data = MapData::NewGame("slot1");
    data->GetSceneData("Nivel1")->Reveal({3, 4}, 10.0f);
    data->GetSceneData("Nivel2")->Reveal({0, 0}, 100000.0f);
    // Cleared so that the "1.00" expected below can only come from Save filling it in.
    data->version.reset();
    // Taken before the save as a lower bound for its time stamp. The comparison allows equality,
    // since the clock need not advance between the two readings.
    const auto before = DateTime::Now();
    data->Save();
    EXPECT_EQ(data->version, "1.00");
    EXPECT_EQ(data->last_save.kind(), DateTimeKind::Local);
    EXPECT_GE(data->last_save.ticks(), before.ticks());

    MapData::Unload();  // a new run
    const auto loaded = MapData::LoadLast();
    ASSERT_TRUE(loaded);
    // The old record is still held by data, so its address cannot be reused and different pointers
    // do mean a record rebuilt from the file.
    EXPECT_NE(loaded, data);
    EXPECT_EQ(MapData::file_loaded, "slot1");
    EXPECT_EQ(loaded->filename, "slot1");
    EXPECT_EQ(loaded->last_save, data->last_save);
    EXPECT_TRUE(loaded->GetSceneData("Nivel1")->IsRevealed({3, 4}));
    EXPECT_EQ(*loaded->GetSceneData("Nivel2")->fog_reveal->Find({0, 0}), 100000.0f);
    // The count matches the two scenes in the save, Nivel1 and Nivel2, each with its own fog
    // dictionary.
    EXPECT_EQ(log.Count("Corrige System.Collections.Generic.Dictionary`2[Vector2IData,System.Single]"), 2);
    EXPECT_TRUE(log.Contains("Comprobando " + SavePath("slot1")));
    // Only files count as saves: not a folder that happens to end in ".map".
    std::filesystem::create_directory(std::filesystem::path(SavePath("slot1")).parent_path() / "attic.map");
    EXPECT_EQ(SaveSystem::GetAllSave(), std::vector<std::string>{"slot1"});
}

TEST_F(MapSaveFlowTest, ARevealedPointKeepsItsLargestRadius) {
    MapSceneData scene;
    const Vector2IData p{7, 9};
    EXPECT_FALSE(scene.IsRevealed(p));
    scene.Reveal(p, 5.0f);
    scene.Reveal(p, 3.0f);
    EXPECT_EQ(*scene.fog_reveal->Find(p), 5.0f);
    EXPECT_EQ(scene.fog_reveal->version(), 1);  // the smaller radius changed nothing
    scene.Reveal(p, 8.0f);
    EXPECT_EQ(*scene.fog_reveal->Find(p), 8.0f);
    EXPECT_TRUE(scene.IsRevealed(p));
    // The same numbers swapped: x and y must not be interchangeable in the key.
    EXPECT_FALSE(scene.IsRevealed({9, 7}));
}

TEST_F(MapSaveFlowTest, LoadingAnotherSaveThatFailsLeavesNoRecordUntilAutoLoad) {
    MapData::NewGame("a");
    // A load under another name gives up the current record before it is known whether the new one
    // can be read. Record "a" was not saved, so it is gone once this returns null.
    EXPECT_EQ(MapData::Load("missing"), nullptr);
    EXPECT_EQ(MapData::Get(), nullptr);
    EXPECT_FALSE(MapData::IsLoaded());
    const auto fresh = MapData::AutoLoad("missing");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->filename, "missing");
    EXPECT_EQ(MapData::file_loaded, "missing");
    // With a record loaded, AutoLoad keeps it.
    EXPECT_EQ(MapData::AutoLoad("other"), fresh);
}

TEST_F(MapSaveFlowTest, LoadingTheCurrentSaveAgainKeepsTheRecordInMemory) {
    const auto data = MapData::NewGame("x");
    data->Save();
    // This text is not a readable save. Had Load gone back to the disk, an error would be logged
    // and the record would not be the same object.
    home.Write("data/x.map", "changed on disk");
    EXPECT_EQ(MapData::Load("x"), data);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// Offsets are those of gen_mapdata_typical's records.
TEST_F(MapSaveFlowTest, ABrokenSaveIsReportedAndAFreshRecordTakesItsName) {
    using nrbf_test::Put32;
    // Each damage hits a known place in the recorded stream, and the reason gives the byte where
    // reading stopped. The first cut is at 0x6fc, which is 1788, just where the next record should
    // begin. The reference case writes 99 over the id at 0x1a0 (416), and the error names 415,
    // where the one-byte record type in front of that id sits.
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
        std::string reason;
    } cases[] = {
        {"cut at a record", [](std::string& b) { b.resize(0x6fc); },
         "the stream ends without a MessageEnd record (at byte 1788)"},
        {"cut inside a record", [](std::string& b) { b.resize(100); },
         "a class name of 7 bytes runs past the end of the stream (at byte 98)"},
        {"a length past the end",
         [](std::string& b) {
             // 0x181 is 385, the string's length byte, and 0x7f makes it claim 127 bytes. Cutting
             // the stream at 0x190 (400) leaves only 14 bytes after the length, so the string must
             // run past the end.
             b[0x181] = 0x7f;
             b.resize(0x190);
         },
         "a string of 127 bytes runs past the end of the stream (at byte 385)"},
        {"a reference to a missing object", [](std::string& b) { Put32(b, 0x1a0, 99); },
         "a reference to object 99, which the stream never defines (at byte 415)"},
        {"a cycle", [](std::string& b) { Put32(b, 0x801, 1); },
         "the fog of scene 'Town' is not a Dictionary"},
        {"an unknown record type", [](std::string& b) { b[0x1a4] = 0x63; },
         "record type 99 is not an MS-NRBF record (at byte 420)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the fresh "player" record from the previous case would still be current
        // and LoadLast would return it without reading the newly damaged file.
        MapData::Unload();
        log.Clear();
        std::string bytes = map_test::Vector("gen_mapdata_typical");
        c.damage(bytes);
        home.Write("data/player.map", bytes);
        const auto data = MapData::LoadLast();
        ASSERT_TRUE(data);
        EXPECT_EQ(data->filename, "player");
        // The recorded save holds a scene "Town", so its absence shows that nothing read before
        // the error leaks into the fresh record.
        EXPECT_FALSE(data->scenes_data->Contains("Town"));
        EXPECT_EQ(log.Messages(LogLevel::Error),
                  std::vector<std::string>{"Error Loading Data " + SavePath("player") + ": " + c.reason});
    }
    // The next save replaces the broken file.
    MapData::Get()->Save();
    EXPECT_EQ(ReadBack("player")->filename, "player");
}

TEST_F(MapSaveFlowTest, AFailedWriteKeepsTheRecordTheOldFileAndTheStoredName) {
    const auto data = MapData::NewGame("first");
    data->GetSceneData("Nivel1")->Reveal({1, 1}, 10.0f);
    data->Save();
    {
        // Writes stop partway, as on a full disk.
        const velmoor_test::FileSizeLimit limit(100);
        data->GetSceneData("Nivel1")->Reveal({2, 2}, 10.0f);
        data->Save();
        // Fails like the save before it, but under a new name, which separates what changes when a
        // save is asked for from what changes when it succeeds.
        MapData::Save("second", data);
    }
    // The error names a temporary file beside the target. The bytes go there first, so a write
    // that stops partway does not touch the old "first.map", which must still decode below without
    // the point {2, 2}.
    EXPECT_THAT(log.Messages(LogLevel::Error).at(0),
                StartsWith("Error Saving Data cannot write " + SavePath("first") + ".tmp-"));
    EXPECT_EQ(MapData::Get(), data);
    EXPECT_TRUE(data->GetSceneData("Nivel1")->IsRevealed({2, 2}));
    EXPECT_FALSE(ReadBack("first")->GetSceneData("Nivel1")->IsRevealed({2, 2}));
    EXPECT_FALSE(std::filesystem::exists(SavePath("second")));
    // file_loaded takes the requested name even though the write failed, while the stored name
    // moves only after a successful write. The next run therefore opens "first", not a file that
    // does not exist.
    EXPECT_EQ(MapData::file_loaded, "second");
    EXPECT_EQ(StoredKeys::player.ReadString(), "first");  // still the last save that exists
}

TEST_F(MapSaveFlowTest, InvalidNamesReadWriteAndStoreNothing) {
    const auto data = std::make_shared<MapData>("x");
    const std::string names[] = {"",
                                 "   ",
                                 "a.b",
                                 "..",
                                 "../escape",
                                 "a/b",
                                 "a\\b",
                                 std::string("a\0b", 3),
                                 "a\tb",
                                 "a\x7f",
                                 "slot\xff",
                                 "\xc0\xaf",          // '/' in an overlong form
                                 "\xed\xa0\x80",      // a surrogate
                                 "\xf4\x90\x80\x80",  // past U+10FFFF
                                 "d\xc3",             // cut short
                                 std::string(SaveSystem::kMaxFilenameBytes + 1, 'a')};
    // Each entry point is tried on its own, because each takes a name directly and must refuse it
    // without relying on another having checked it.
    for (const std::string& name : names) {
        SCOPED_TRACE("[" + name + "]");
        EXPECT_FALSE(SaveSystem::IsValidFilename(name));
        EXPECT_FALSE(SaveSystem::SaveFile(name, *data));
        EXPECT_EQ(SaveSystem::LoadFile(name), nullptr);
        EXPECT_FALSE(SaveSystem::DoesFileExist(name));
        SaveSystem::SetLastSave(name);
        EXPECT_FALSE(StoredKeys::player.Exists());
    }
    EXPECT_TRUE(std::filesystem::is_empty(home.path() / "data"));
    // "../escape" under the data folder would resolve to this path, one level up, outside the
    // folder checked on the line above.
    EXPECT_FALSE(std::filesystem::exists(home.path() / "escape.map"));
    // The limit counts bytes and is inclusive: a name of exactly kMaxFilenameBytes passes, and one
    // byte more is refused above. Spaces inside a name and letters beyond ASCII are fine as long
    // as the UTF-8 is valid.
    for (const std::string& name : {std::string("Nivel 1"), std::string("día"), std::string("player"),
                                    std::string(SaveSystem::kMaxFilenameBytes, 'a')})
        EXPECT_TRUE(SaveSystem::IsValidFilename(name)) << name;
    EXPECT_EQ(SaveSystem::last_save_id, StoredKeys::player.name);
}

// Such a save was once written, and storing its name as the last save then threw at
// the end of the frame and ended the program.
TEST_F(MapSaveFlowTest, ASaveUnderABadNameIsRefusedBeforeAnythingIsWritten) {
    const struct {
        std::string name, error;
    } cases[] = {
        {"slot\xff", "a save name must be valid UTF-8"},
        {"slot\n1", "a save name cannot hold control characters"},
        {std::string(200, 'n'), "a save name of 200 bytes is longer than the limit of 128"},
        {"../../config/prefs",
         "the save name \"../../config/prefs\" holds a '.', '/' or '\\'; a save name "
         "is a plain file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        log.Clear();
        // NewGame accepts the name and makes a record under it; the refusal comes only when Save
        // is about to write.
        MapData::NewGame(c.name)->Save();
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Error Saving Data " + c.error});
        EXPECT_FALSE(log.Contains(" Set es player"));
        // Clean preferences show that the refused name did not reach the stored last-save key, not
        // even in memory.
        EXPECT_FALSE(PlayerPrefs::dirty());
        EXPECT_NO_THROW(PlayerPrefs::Save());
    }
    EXPECT_TRUE(std::filesystem::is_empty(Application::persistentDataPath()));
    EXPECT_FALSE(StoredKeys::player.Exists());
}

// A save file that cannot be read is reported, or passed over when it is not a file at
// all, and never waited on; play goes on with a fresh record under the save's name.
TEST_F(MapSaveFlowTest, ASaveThatCannotBeReadGivesAFreshRecord) {
    const std::string path = SavePath("player");
    const struct {
        const char* what;
        std::function<void()> make;
        std::string error;  // "" when nothing is logged
    } cases[] = {
        {"empty", [&] { home.Write("data/player.map", ""); },
         "Error Loading Data " + path + ": the stream does not start with a SerializationHeaderRecord"},
        {"300 MB",
         [&] {
             // A complete save stands at the head of the file, so the refusal is due to the size
             // alone: 300 << 20 is 314572800 bytes, above the limit of 268435456.
             home.Write("data/player.map", map_test::Vector("gen_mapdata_typical"));
             std::filesystem::resize_file(path, 300 << 20);  // sparse: costs no disk
         },
         "Error Loading Data " + path + " is larger than the limit of 268435456 bytes"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, ""},
        {"a folder", [&] { std::filesystem::create_directories(path); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapData::Unload();
        log.Clear();
        // The path may hold a plain file, a FIFO, a folder or, in the first round, nothing;
        // remove_all copes with each of them. The FIFO must be recognised before it is opened,
        // since opening one to read blocks until a writer appears.
        std::filesystem::remove_all(path);
        c.make();
        const auto data = MapData::LoadLast();
        ASSERT_TRUE(data);
        EXPECT_EQ(data->filename, "player");
        EXPECT_TRUE(data->scenes_data->empty());
        const auto errors = log.Messages(LogLevel::Error);
        if (c.error.empty())
            EXPECT_TRUE(errors.empty());
        else
            EXPECT_THAT(errors, ElementsAre(StartsWith(c.error)));
    }
}

TEST_F(MapSaveFlowTest, DeletingTheCurrentSaveStartsAFreshRecordUnderItsName) {
    const auto data = MapData::NewGame("gone");
    data->GetSceneData("Nivel1")->Reveal({1, 1}, 10.0f);
    data->Save();
    // Deletes the file and also swaps the record in memory for an empty one of the same name.
    // Keeping the old record would bring the deleted progress back at the next save.
    MapData::Delete();
    EXPECT_FALSE(std::filesystem::exists(SavePath("gone")));
    ASSERT_TRUE(MapData::Get());
    EXPECT_NE(MapData::Get(), data);
    EXPECT_EQ(MapData::Get()->filename, "gone");
    EXPECT_TRUE(MapData::Get()->scenes_data->empty());
    EXPECT_EQ(MapData::file_loaded, "gone");
}

TEST_F(MapSaveFlowTest, ANewGameTakesTheLastSaveName) {
    // Only the name is stored, with no file behind it: NewGame without an argument takes the name
    // and does not need the save to exist.
    StoredKeys::player.Write("slot9");
    EXPECT_EQ(MapData::GetLastSave(), "slot9");
    EXPECT_EQ(MapData::NewGame()->filename, "slot9");
    EXPECT_EQ(MapData::file_loaded, "slot9");
}

TEST_F(MapSaveFlowTest, NullsInALoadedFileAreFixed) {
    home.Write("data/nulls.map", map_test::Vector("gen_mapdata_nulls"));
    const auto data = MapData::Load("nulls");
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->filename);  // kept until the next save names it
    const auto nullScene = *data->scenes_data->Find("NullScene");
    ASSERT_TRUE(nullScene);
    EXPECT_TRUE(nullScene->fog_reveal);
    EXPECT_TRUE(data->GetSceneData("NullFog")->fog_reveal);
    EXPECT_TRUE(log.Contains("Corrige "));
    // The record has no name of its own, so the save goes to the name it was loaded under and
    // writes that name into the record.
    data->Save();
    EXPECT_EQ(ReadBack("nulls")->filename, "nulls");
}

// A child process saves a big record in a loop and is killed at a random moment;
// whatever is on disk afterwards must be a whole save, old or new.
TEST_F(MapSaveFlowTest, AProcessKilledMidSaveLeavesAWholeFile) {
    const auto data = MapData::NewGame("crash");
    // 101 x 101 = 10201 points make each write long enough for a kill to have a fair chance of
    // landing inside it.
    for (int x = 0; x <= 100; ++x)
        for (int y = 0; y <= 100; ++y) data->GetSceneData("Nivel1")->Reveal({x, y}, 10.0f);
    for (int round = 0; round < 6; ++round) {
        // The child works on its own copy of the record, so the points it adds do not reach the
        // parent and every round starts from the same grid.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit: the child must end by the signal and not run on into the rest
            // of the test as a second copy of it.
            for (int i = 0;; ++i) {
                // y = -1 lies outside the grid stored above, so each pass adds a new point and
                // writes a different, larger save.
                data->GetSceneData("Nivel1")->Reveal({i, -1}, 10.0f);
                data->Save();
            }
        }
        // The delays run from 20 ms to 85 ms in steps of 13, so that the kills fall at different
        // stages of the child's saving.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 13 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Besides reaping the child, this makes sure it is gone before the file is read; otherwise
        // a late rename could still swap the file.
        waitpid(child, &status, 0);
        std::string bytes;
        if (!ReadWholeFile(SavePath("crash"), bytes)) continue;  // killed before the first rename
        std::shared_ptr<MapData> read;
        ASSERT_NO_THROW(read = MapSaveFormat::Decode(bytes)) << "torn save after round " << round;
        // The grid was in the record before the first save, so a whole file of any age holds at
        // least these points.
        EXPECT_GE(read->GetSceneData("Nivel1")->fog_reveal->size(), 101u * 101u);
    }
}

}  // namespace
