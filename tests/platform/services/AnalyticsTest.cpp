// Analytics: each custom event is one JSON line appended to a file in the data
// folder, readable even after a crash tore the line before it.
#include "platform/services/Analytics.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

using namespace platform;
using ::testing::MatchesRegex;

namespace {

// Records events through Analytics and reads the file back, so the tests judge the text on disk as
// well as the returned flag. Lines splits the file into lines, and the tests parse or match them
// one by one. Failures are judged by the returned flag and the logged warnings.
class AnalyticsTest : public velmoor_test::EngineTest {
protected:
    // Reads the whole file again on each call. A missing file gives an empty list, and a last line
    // without a newline still counts as a line.
    std::vector<std::string> Lines() const {
        std::ifstream in(Analytics::FilePath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWithItsIntegerAndFloatValues) {
    EXPECT_EQ(Analytics::FilePath(), (home.path() / "data/analytics.jsonl").string());
    ASSERT_TRUE(Analytics::CustomEvent("Velmoor Lv", {{"Nivel", 99}, {"time_elapsed", 0}}));
    ASSERT_TRUE(Analytics::CustomEvent("Velmoor Lv", {{"Nivel", 1}, {"time_elapsed", 74.1f}}));
    // JSON has no way to write NaN, so the value becomes null and the rest of the line stays
    // parseable.
    ASSERT_TRUE(Analytics::CustomEvent("odd", {{"nan", std::numeric_limits<float>::quiet_NaN()}}));

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // The pattern also fixes the order of the keys. 74.1f is really about 74.0999985, so the 74.1
    // here shows that a float is written in its short form and not widened to a double first.
    EXPECT_THAT(lines[1],
                MatchesRegex(R"(\{"time":"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z","event":"Velmoor Lv",)"
                             R"("values":\{"Nivel":1,"time_elapsed":74\.1\}\})"));
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_TRUE(first["values"]["Nivel"].is_number_integer());
    EXPECT_TRUE(first["values"]["time_elapsed"].is_number_integer());
    EXPECT_TRUE(nlohmann::json::parse(lines[2])["values"]["nan"].is_null());
}

TEST_F(AnalyticsTest, ALineTornByACrashIsClosedBeforeTheNextEvent) {
    // The planted text ends without a newline. An event simply appended to it would merge with the
    // fragment into one unreadable line, where two lines are expected.
    home.Write("data/analytics.jsonl", "{\"time\":\"2025-04-01T10:00:00Z\",\"event\":\"Velmoor Lv\",\"val");
    ASSERT_TRUE(Analytics::CustomEvent("Velmoor Lv", {{"Nivel", 2}}));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["values"]["Nivel"], 2);
}

TEST_F(AnalyticsTest, AnEventThatCannotBeRecordedSaysSo) {
    EXPECT_FALSE(Analytics::CustomEvent("", {{"Nivel", 1}}));
    // A folder at this path makes opening the file fail even for a user whom file permissions
    // would not stop.
    std::filesystem::create_directories(Analytics::FilePath());  // a folder in the file's place
    EXPECT_FALSE(Analytics::CustomEvent("Velmoor Lv", {{"Nivel", 1}}));
    const auto warnings = log.Messages(LogLevel::Warning);
    // The empty event name accounts for the first warning and the blocked file for the second.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[1],
                ::testing::StartsWith("Analytics:: the event \"Velmoor Lv\" was not recorded in " +
                                      Analytics::FilePath()));
}

}  // namespace
