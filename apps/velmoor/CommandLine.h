#pragma once
// The velmoor command line.

#include "platform/core/RunOptions.h"

#include <string>
#include <variant>
#include <vector>

namespace velmoor {

struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    std::string message;
};
// --bot: the game plays the scene itself (bot/BotRun.h).
struct BotRequest {
    platform::RunOptions options;
    double limitSeconds = 600.0;  // --bot-limit
};
using ParsedCommandLine = std::variant<platform::RunOptions, ShowHelp, ShowVersion, UsageError, BotRequest>;

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace velmoor
