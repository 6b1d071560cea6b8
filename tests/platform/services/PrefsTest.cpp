// The preference store: typed keys with defaults, durable saves that survive a
// process killed mid-write, and recovery from a damaged file.
#include "platform/core/AppPaths.h"
#include "platform/core/DurableFile.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Sets and reads keys through the static PlayerPrefs calls and uses Save and Reload to force a
// trip through config/prefs.json. Reload stands for a new run: it drops what is in memory, so
// later answers have to come from the file. Bad files are planted through home before a Reload,
// and the next use of a key makes the store read them and log what is wrong.
class PrefsTest : public velmoor_test::EngineTest {};

TEST_F(PrefsTest, KeysHaveOneKindAndDefaultsWhenAbsent) {
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("music", 0.8f), 0.8f);
    PlayerPrefs::SetFloat("music", 0.25f);
    PlayerPrefs::SetInt("nivel", 3);
    PlayerPrefs::SetString("player", "map_save_01");
    EXPECT_TRUE(PlayerPrefs::HasKey("music"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("music"), 0.25f);
    // Asked as another kind, a key gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("music", -1), -1);
    PlayerPrefs::SetInt("music", 1);  // a key can change kind
    EXPECT_EQ(PlayerPrefs::GetInt("music"), 1);
    // Storing the int replaced the float entirely: the answer is the default 9, neither the old
    // 0.25 nor the int 1 converted.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("music", 9.0f), 9.0f);
    PlayerPrefs::DeleteKey("nivel");
    EXPECT_FALSE(PlayerPrefs::HasKey("nivel"));
}

TEST_F(PrefsTest, SavedKeysComeBackAfterAReload) {
    PlayerPrefs::SetFloat("looksensitivity", 0.1f);
    PlayerPrefs::SetString("player", "día 1");
    PlayerPrefs::Save();
    // Save clears the dirty flag, so an unchanged store has nothing left to write.
    EXPECT_FALSE(PlayerPrefs::dirty());
    PlayerPrefs::Reload();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("looksensitivity"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("player"), "día 1");
    EXPECT_TRUE(std::filesystem::exists(home.path() / "config/prefs.json"));
}

// A float that went wrong (a division by zero in a setting) must not cost the
// player every other key when the file is read back.
TEST_F(PrefsTest, FloatsThatAreNotNumbersSurviveASaveWithTheOtherKeys) {
    PlayerPrefs::SetInt("nivel", 3);
    // JSON numbers cannot express NaN or infinity, so these need another form in the file. Written
    // as null they would be values of the wrong kind, which the store treats as damage to the
    // whole file.
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    PlayerPrefs::SetFloat("up", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("down", -std::numeric_limits<float>::infinity());
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("nivel"), 3);
    // NaN is not equal to itself, so an equality check would fail even for a correct value.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("up"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetFloat("down"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndPlayStartsFromDefaults) {
    home.Write("config/prefs.json", "{\"keys\": {\"music\": {\"type\": \"float\", \"value\": ");
    PlayerPrefs::Reload();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("music", 1.0f), 1.0f);
    ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    EXPECT_THAT(log.Messages(LogLevel::Error)[0], HasSubstr("PlayerPrefs:: the preference file"));
    EXPECT_THAT(log.Messages(LogLevel::Error)[0], HasSubstr("play starts from the defaults"));
    // The file is moved and not copied, which leaves the path free for the next save.
    EXPECT_FALSE(std::filesystem::exists(home.path() / "config/prefs.json"));
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(home.path() / "config"))
        if (e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 1);
    // The next save writes a fresh, good file.
    PlayerPrefs::SetFloat("music", 0.5f);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("music"), 0.5f);
}

// Each damaged file is kept, also when two turn up within the same second.
TEST_F(PrefsTest, DamagedFilesInQuickSuccessionAreAllKept) {
    // The three texts differ, so the set below loses a member if one damaged copy overwrites
    // another.
    for (const char* text : {"{", "[1,", "not json"}) {
        home.Write("config/prefs.json", text);
        PlayerPrefs::Reload();
        PlayerPrefs::HasKey("music");  // the file is read on first use
    }
    std::set<std::string> kept;
    // The copies are compared by content because their names vary; the name is tested first so
    // that other files in the folder are not read.
    for (const auto& e : std::filesystem::directory_iterator(home.path() / "config"))
        if (std::string text; e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0 &&
                              ReadWholeFile(e.path().string(), text))
            kept.insert(text);
    EXPECT_EQ(kept, (std::set<std::string>{"{", "[1,", "not json"}));
}

TEST_F(PrefsTest, AValueOfTheWrongKindInTheFileCountsAsDamage) {
    // This is well-formed JSON, so the error has to come from checking the value against its
    // declared type and not from the parser.
    home.Write("config/prefs.json", R"({"keys": {"nivel": {"type": "int", "value": "three"}}})");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("nivel", 0), 0);
    EXPECT_THAT(log.Messages(LogLevel::Error).at(0), HasSubstr("key \"nivel\" has a bad int value"));
}

// Every kind of bad preference file ends in a logged line and defaults, never a crash
// or a hang. A damaged file is moved aside; one that is there but cannot be read is
// left exactly as it is, and nothing is saved over it; a value out of its kind's range
// costs only that key.
TEST_F(PrefsTest, BadPreferenceFilesEndInALoggedLineAndDefaults) {
    // The fate decides what is checked after the save: whether the new file can be read back, or
    // whether the old one is untouched.
    enum class Fate { MovedAside, LeftAlone, KeyLeftOut };
    const std::string path = PlayerPrefs::FilePath();
    // Puts the bad entry beside a good key, so a case can tell whether one key was lost or all of
    // them: "kept" reads 3 if it survived and the default -7 if not.
    const auto keys = [](const std::string& bad) {
        return R"({"keys": {"kept": {"type": "int", "value": 3}, "bad": )" + bad + "}}";
    };
    // Returns an action to run later, so the text is copied into it; a reference to the parameter
    // would be dangling by then.
    const auto write = [&](std::string text) { return [&, text] { home.Write("config/prefs.json", text); }; };
    // The logged text is matched as a part of the message. In the first row the text is 46
    // characters long, so the parser runs out of input at column 47. The two large floats fail at
    // different stages: 1e400 does not fit a double and stops the parse, costing the whole file,
    // while 1e39 parses but exceeds a float's limit of about 3.4e38 and costs one key.
    const struct {
        const char* what;
        std::function<void()> make;
        Fate fate;
        std::string logged;
    } cases[] = {
        {"cut short", write(R"({"keys": {"music": {"type": "float", "value": )"), Fate::MovedAside,
         "parse error at line 1, column 47"},
        {"empty", write(""), Fate::MovedAside, "parse error at line 1, column 1"},
        {"not an object", write("[1, 2]"), Fate::MovedAside, "(no \"keys\" object)"},
        {"a type that is not a word", write(keys(R"({"type": 5, "value": 1})")), Fate::MovedAside,
         "key \"bad\" has no type and value"},
        {"a float as an int", write(keys(R"({"type": "int", "value": 1.5})")), Fate::MovedAside,
         "key \"bad\" has a bad int value"},
        {"a number beyond a double", write(keys(R"({"type": "float", "value": 1e400})")), Fate::MovedAside,
         "number overflow parsing '1e400'"},
        {"text that is not UTF-8", write(keys("{\"type\": \"string\", \"value\": \"\xff\"}")),
         Fate::MovedAside, "ill-formed UTF-8 byte"},
        {"nested 100,000 deep", write(std::string(100000, '[')), Fate::MovedAside, "unexpected end of input"},
        {"an int past 2^31", write(keys(R"({"type": "int", "value": 99999999999})")), Fate::KeyLeftOut,
         "key \"bad\" holds 99999999999, which is out of the range of a 32-bit int"},
        {"an int below -2^31", write(keys(R"({"type": "int", "value": -2147483649})")), Fate::KeyLeftOut,
         "holds -2147483649"},
        {"a float past float's range", write(keys(R"({"type": "float", "value": 1e39})")), Fate::KeyLeftOut,
         "holds 1e+39, which is out of the range of a 32-bit float"},
        {"a folder", [&] { std::filesystem::create_directories(path + "/inside"); }, Fate::LeftAlone,
         path + " is not a regular file"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, Fate::LeftAlone,
         path + " is not a regular file"},
        {"300 MB",
         [&] {
             // The size has to be checked before the content. A lone "{" would otherwise be
             // reported as damage and the file moved aside. 300 << 20 is 300 times 1,048,576, or
             // 314,572,800 bytes.
             home.Write("config/prefs.json", "{");
             std::filesystem::resize_file(path, 300 << 20);  // sparse: costs no disk
         },
         Fate::LeftAlone, path + " is larger than the limit of"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, since a FIFO, a folder or a damaged copy from the
        // case before would change the result. The folder must exist again before mkfifo can
        // create anything in it.
        std::filesystem::remove_all(home.path() / "config");
        std::filesystem::create_directories(home.path() / "config");
        c.make();
        // Looks at the entry without opening it, because opening a FIFO that has no writer would
        // block. The size is asked for only when the entry is a regular file.
        const auto before = std::filesystem::symlink_status(path);
        const auto sizeBefore =
            std::filesystem::is_regular_file(before) ? std::filesystem::file_size(path) : 0;
        // Cleared before the reload, so that the count of one error below belongs to this case
        // alone.
        log.Clear();
        PlayerPrefs::Reload();
        // This first read makes the store load the file. The default -7 occurs in none of the
        // files, so it cannot be mistaken for a stored value.
        EXPECT_EQ(PlayerPrefs::GetInt("bad", -7), -7);
        EXPECT_EQ(PlayerPrefs::GetInt("kept", -7), c.fate == Fate::KeyLeftOut ? 3 : -7);
        // Two keys have been asked for by now and one error is logged, so the file is not read and
        // reported again for each key.
        ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
        EXPECT_THAT(log.Messages(LogLevel::Error)[0], HasSubstr(c.logged));
        EXPECT_THAT(log.Messages(LogLevel::Error)[0], StartsWith("PlayerPrefs:: the preference file"));

        // The save is the risky step when the file could not be read: it must not replace
        // something the store never saw.
        PlayerPrefs::SetInt("new", 1);
        PlayerPrefs::Save();
        const auto after = std::filesystem::symlink_status(path);
        switch (c.fate) {
            case Fate::MovedAside:
                EXPECT_THAT(log.Messages(LogLevel::Error)[0],
                            HasSubstr("it was moved to " + path + ".damaged-"));
                // A file moved aside must also accept the new save, so it shares the check below.
                [[fallthrough]];
            case Fate::KeyLeftOut:
                // Reading the file once more must add no error to the single one counted after the
                // switch. For a key that was left out, this shows that the bad value was not
                // written back.
                PlayerPrefs::Reload();
                EXPECT_EQ(PlayerPrefs::GetInt("new"), 1);
                break;
            case Fate::LeftAlone:
                EXPECT_THAT(log.Messages(LogLevel::Error)[0], HasSubstr("the file is left as it is"));
                // The entry must still be of the same type: a save that renamed a new file over a
                // FIFO would turn it into a regular file.
                EXPECT_EQ(after.type(), before.type());
                if (std::filesystem::is_regular_file(after)) {
                    EXPECT_EQ(std::filesystem::file_size(path), sizeBefore);
                }
                break;
        }
        EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u) << "the save logged an error";
    }
}

TEST_F(PrefsTest, IntsAtTheEndsOfTheirRangeReadBack) {
    // 3.4e38 lies just under the largest float, about 3.403e38, so it must be kept where 1e39 is
    // left out.
    home.Write("config/prefs.json", R"({"keys": {"max": {"type": "int", "value": 2147483647},
        "min": {"type": "int", "value": -2147483648}, "big": {"type": "float", "value": 3.4e38}}})");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("max"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the negated literal
    // would have a wider type.
    EXPECT_EQ(PlayerPrefs::GetInt("min"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("big"), 3.4e38f);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// The file is JSON: a key or a text that is not UTF-8 could not be saved, and once
// made the end-of-frame save threw and ended the program.
TEST_F(PrefsTest, TextThatIsNotUtf8IsRefusedAndTheStoreStillSaves) {
    PlayerPrefs::SetString("player", "slot1");
    // The bad byte is in the text here and in the key in the next two calls. A refused call leaves
    // the earlier value in place, so "player" stays "slot1".
    PlayerPrefs::SetString("player", "slot\xff");
    PlayerPrefs::SetString("\xc0\xaf", "x");
    PlayerPrefs::SetInt("bad\xed\xa0\x80", 1);
    EXPECT_EQ(
        log.Messages(LogLevel::Error),
        (std::vector<std::string>{
            "PlayerPrefs:: SetString was given a key or a text that is not valid UTF-8; nothing is stored.",
            "PlayerPrefs:: SetString was given a key or a text that is not valid UTF-8; nothing is stored.",
            "PlayerPrefs:: SetInt was given a key or a text that is not valid UTF-8; nothing is stored."}));
    // The good key set before the refused ones must still be saved, so one bad call does not block
    // the store.
    EXPECT_NO_THROW(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("player"), "slot1");
    EXPECT_FALSE(PlayerPrefs::HasKey("\xc0\xaf"));
    // Still the three refusals from above: neither the save nor the reload has logged anything
    // more.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 3u);
}

// A child process saves big preference files in a loop and is killed at a random
// moment; whatever is on disk afterwards must be a whole file, old or new.
TEST_F(PrefsTest, AProcessKilledMidSaveLeavesAWholeFile) {
    const std::string path = PlayerPrefs::FilePath();
    // A large text makes each save take longer, so the kill is more likely to land in the middle
    // of one.
    const std::string filler(200000, 'x');
    for (int round = 0; round < 8; ++round) {
        // The child starts with a copy of this process and the same home folder, so both use the
        // same preference file.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop never ends, so the child cannot return into the test framework or run the
            // fixture's cleanup on the shared folder.
            for (int i = 0;; ++i) {
                PlayerPrefs::SetInt("generation", i);
                PlayerPrefs::SetString("filler", filler);
                PlayerPrefs::Save();
            }
        }
        // The wait grows from 15 ms in round 0 to 15 + 11 * 7 = 92 ms in round 7, so the kills
        // fall at different points of the save cycle.
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + 11 * round));
        // SIGKILL cannot be caught, so the child has no chance to finish a write or tidy up.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing writes to the file while it is
        // examined, and no zombie is left behind.
        waitpid(child, &status, 0);
        std::string text;
        if (!ReadWholeFile(path, text)) continue;  // killed before the first rename
        // With the last argument false a parse error gives a discarded value instead of an
        // exception, so the assertion can name the round.
        const auto doc = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "torn file after round " << round;
        // The full length rules out a file that parses but holds a shortened text.
        EXPECT_EQ(doc["keys"]["filler"]["value"].get<std::string>().size(), filler.size());
    }
    // This process never set these keys itself, so finding one proves that at least one child
    // completed a save and that the store accepts the file it left.
    PlayerPrefs::Reload();
    EXPECT_TRUE(PlayerPrefs::HasKey("generation"));
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST_F(PrefsTest, HomeMovesConfigAndDataFolders) {
    EXPECT_EQ(AppPaths::ConfigDir(), home.str() + "/config");
    EXPECT_EQ(AppPaths::DataDir(), home.str() + "/data");
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / "data"));
}

}  // namespace
