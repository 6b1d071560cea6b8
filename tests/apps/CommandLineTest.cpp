// Parsing the command line: options and the messages bad arguments get.
#include "CommandLine.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace velmoor;
using ::testing::HasSubstr;

namespace {

// Parsing returns one of several result types. Anything but run options is reported here as a
// failure, and defaults are returned so the caller can go on. An ASSERT cannot be used in a
// function that returns a value.
platform::RunOptions Options(const std::vector<std::string>& args) {
    const ParsedCommandLine parsed = ParseCommandLine(args);
    const auto* options = std::get_if<platform::RunOptions>(&parsed);
    EXPECT_NE(options, nullptr);
    return options ? *options : platform::RunOptions{};
}

// Two command lines are needed, because a screenshot needs a window and so cannot be combined with
// --headless.
TEST(CommandLine, ReadsEveryOption) {
    const auto o =
        Options({"--headless", "--frames", "120", "--seconds", "2.5", "--seed", "42", "--scene", "TestRoom",
                 "--log", "run.log", "--input", "in.txt", "--home", "/tmp/h", "--frame-time", "0.02"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scene, "TestRoom");
    EXPECT_EQ(o.logFile, "run.log");
    EXPECT_EQ(o.inputFile, "in.txt");
    EXPECT_EQ(o.home, "/tmp/h");
    // Without the option the value is empty. The fallback 0 then fails the comparison instead of
    // reading an empty optional.
    EXPECT_DOUBLE_EQ(o.frameTime.value_or(0), 0.02);
    const auto w = Options(
        {"--fullscreen", "--width", "800", "--height", "600", "--screenshot", "a.png", "--frames", "3"});
    EXPECT_TRUE(w.fullscreen);
    EXPECT_EQ(w.width, 800);
    EXPECT_EQ(w.height, 600);
    EXPECT_EQ(w.screenshot, "a.png");
    EXPECT_FALSE(w.frameTime) << "unless asked, a window keeps real time";
}

// The message is matched as a part of the error text, so a row need quote only what matters to it.
struct BadArgs {
    std::vector<std::string> args;
    const char* message;
};

class CommandLineErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineErrors, SayWhatIsWrong) {
    const ParsedCommandLine parsed = ParseCommandLine(GetParam().args);
    const auto* error = std::get_if<UsageError>(&parsed);
    // Arguments that were accepted after all give null here, and the message could not be read.
    ASSERT_NE(error, nullptr);
    EXPECT_THAT(error->message, HasSubstr(GetParam().message));
}

// A missing value and a wrong one have different messages, so --frames has rows for both. The
// seed's upper limit is the largest unsigned 32-bit number.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(BadArgs{{"--frames"}, "--frames needs a whole number"},
                      BadArgs{{"--frames", "ten"}, "--frames needs a positive whole number, not 'ten'"},
                      BadArgs{{"--frames", "-3"}, "not '-3'"},
                      BadArgs{{"--seconds", "0"}, "--seconds needs a positive number of seconds, not '0'"},
                      BadArgs{{"--seed", "-1"}, "--seed needs a whole number 0-4294967295"},
                      BadArgs{{"--scene"}, "--scene needs a scene name"},
                      BadArgs{{"--bogus"}, "unknown option '--bogus' (try --help)"},
                      BadArgs{{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window"}),
    [](const auto& row) {
        // Builds the row's test name from its arguments, with spaces only between them: "--frames"
        // and "ten" give "--frames ten". The test framework requires names to be unique, so no two
        // rows may have the same arguments.
        std::string joined;
        for (const std::string& arg : row.param.args) joined += (joined.empty() ? "" : " ") + arg;
        return velmoor_test::RowName(joined);
    });

// Help and version are results of their own, neither run options nor errors, so the caller can
// tell them apart by type.
TEST(CommandLine, HelpAndVersion) {
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(ParseCommandLine({"--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(ParseCommandLine({"--version"})));
    EXPECT_THAT(HelpText(), HasSubstr("--headless"));
}

}  // namespace
