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
#include <limits>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using ::testing::HasSubstr;

namespace {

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
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("music", 9.0f), 9.0f);
    PlayerPrefs::DeleteKey("nivel");
    EXPECT_FALSE(PlayerPrefs::HasKey("nivel"));
}

TEST_F(PrefsTest, SavedKeysComeBackAfterAReload) {
    PlayerPrefs::SetFloat("looksensitivity", 0.1f);
    PlayerPrefs::SetString("player", "día 1");
    PlayerPrefs::Save();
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
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    PlayerPrefs::SetFloat("up", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("down", -std::numeric_limits<float>::infinity());
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("nivel"), 3);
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
    for (const char* text : {"{", "[1,", "not json"}) {
        home.Write("config/prefs.json", text);
        PlayerPrefs::Reload();
        PlayerPrefs::HasKey("music");  // the file is read on first use
    }
    std::set<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(home.path() / "config"))
        if (std::string text; e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0 &&
                              ReadWholeFile(e.path().string(), text))
            kept.insert(text);
    EXPECT_EQ(kept, (std::set<std::string>{"{", "[1,", "not json"}));
}

TEST_F(PrefsTest, AValueOfTheWrongKindInTheFileCountsAsDamage) {
    home.Write("config/prefs.json", R"({"keys": {"nivel": {"type": "int", "value": "three"}}})");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("nivel", 0), 0);
    EXPECT_THAT(log.Messages(LogLevel::Error).at(0), HasSubstr("key \"nivel\" has a bad int value"));
}

// A child process saves big preference files in a loop and is killed at a random
// moment; whatever is on disk afterwards must be a whole file, old or new.
TEST_F(PrefsTest, AProcessKilledMidSaveLeavesAWholeFile) {
    const std::string path = PlayerPrefs::FilePath();
    const std::string filler(200000, 'x');
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                PlayerPrefs::SetInt("generation", i);
                PlayerPrefs::SetString("filler", filler);
                PlayerPrefs::Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + 11 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::string text;
        if (!ReadWholeFile(path, text)) continue;  // killed before the first rename
        const auto doc = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "torn file after round " << round;
        EXPECT_EQ(doc["keys"]["filler"]["value"].get<std::string>().size(), filler.size());
    }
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
