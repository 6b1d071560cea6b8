// The bot's options on the command line.
#include "CommandLine.h"

#include <gmock/gmock.h>

using namespace velmoor;

// The parsed line is a variant, and get_if gives null when another alternative came back, so the
// null checks come before the fields are read. 90.5 shows that a fractional limit survives;
// leaving --bot-limit out gives 600 seconds.
TEST(BotCommandLine, ABotRunKeepsTheRunsOptionsAndItsLimit) {
    const ParsedCommandLine parsed =
        ParseCommandLine({"--headless", "--bot", "--scene", "Nivel1", "--seed", "7", "--bot-limit", "90.5"});
    const auto* bot = std::get_if<BotRequest>(&parsed);
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->options.headless);
    EXPECT_EQ(bot->options.scene, "Nivel1");
    EXPECT_EQ(bot->options.seed, 7u);
    EXPECT_DOUBLE_EQ(bot->limitSeconds, 90.5);
    const ParsedCommandLine plain = ParseCommandLine({"--headless", "--bot"});
    ASSERT_NE(std::get_if<BotRequest>(&plain), nullptr);
    EXPECT_DOUBLE_EQ(std::get_if<BotRequest>(&plain)->limitSeconds, 600.0);
}

// Each row must parse to a UsageError. The limit has to be finite and above zero, so 0 and inf are
// refused, and the last row shows that a bad limit is reported even without --bot.
TEST(BotCommandLine, BadBotOptionsSayWhatIsWrong) {
    struct Row {
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {{"--bot"}, "--bot plays headless; add --headless"},
        {{"--headless", "--bot", "--bot-limit"}, "--bot-limit needs a number of seconds"},
        {{"--headless", "--bot", "--bot-limit", "0"},
         "--bot-limit needs a positive number of seconds, not '0'"},
        {{"--headless", "--bot-limit", "inf"}, "not 'inf'"},
    };
    for (const Row& row : rows) {
        const ParsedCommandLine parsed = ParseCommandLine(row.args);
        const auto* error = std::get_if<UsageError>(&parsed);
        ASSERT_NE(error, nullptr) << row.message;
        EXPECT_THAT(error->message, ::testing::HasSubstr(row.message));
    }
}
